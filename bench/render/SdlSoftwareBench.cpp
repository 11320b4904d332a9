// The same frames as FrameBench drawn by SDL2's own software renderer (SDL_CreateSoftwareRenderer
// on a 1920 x 1080 surface), so the README can set our off-screen path beside it.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The FrameBench picture: a round shape with a soft edge, 64 x 64, straight alpha as SDL wants.
SDL_Surface* roundPicture() {
    constexpr int n = 64;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float alpha = std::clamp((1 - r) * 8, 0.0f, 1.0f);
            Uint8* p = pixels + y * surface->pitch + x * 4;
            p[0] = static_cast<Uint8>(0.9f * 255);
            p[1] = static_cast<Uint8>((0.4f + 0.5f * dx * dx) * 255);
            p[2] = static_cast<Uint8>(0.2f * 255);
            p[3] = static_cast<Uint8>(alpha * 255);
        }
    }
    return surface;
}

struct Placed {
    SDL_FRect rect;
    double angle;
};

// FrameBench's sprites in screen pixels: the main camera shows 10 units over 1080 pixels and
// the picture is 0.64 units wide.
std::vector<Placed> layout(bool transformed) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(-8.9f, 8.9f), y(-5, 5), turn(0, 360), scale(0.8f, 1.6f);
    constexpr float kPixelsPerUnit = 108, kSide = 0.64f * kPixelsPerUnit;
    std::vector<Placed> out;
    for (int i = 0; i < 1000; ++i) {
        float cx = 960 + x(random) * kPixelsPerUnit, cy = 540 - y(random) * kPixelsPerUnit;
        double angle = 0;
        float side = kSide;
        if (transformed) {
            angle = -turn(random);  // SDL turns clockwise on a screen whose y runs down
            side *= scale(random);
        }
        out.push_back({{cx - side / 2, cy - side / 2, side, side}, angle});
    }
    return out;
}

void frameOfSprites(benchmark::State& state, bool transformed, Uint8 alpha) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Surface* picture = roundPicture();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::vector<Placed> sprites = layout(transformed);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderClear(renderer);
        for (const Placed& p : sprites) {
            SDL_RenderCopyExF(renderer, texture, nullptr, &p.rect, p.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);  // the software renderer queues until flushed
        benchmark::DoNotOptimize(target->pixels);
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

void BM_SdlSoftware1000Sprites(benchmark::State& state) {
    frameOfSprites(state, false, 255);
}
void BM_SdlSoftware1000SpritesTranslucent(benchmark::State& state) {
    frameOfSprites(state, false, 230);
}
void BM_SdlSoftware1000SpritesTurnedAndScaled(benchmark::State& state) {
    frameOfSprites(state, true, 255);
}

}  // namespace

BENCHMARK(BM_SdlSoftware1000Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlSoftware1000SpritesTranslucent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlSoftware1000SpritesTurnedAndScaled)->Unit(benchmark::kMillisecond);
