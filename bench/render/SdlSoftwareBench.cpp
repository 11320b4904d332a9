// The yardstick for our off-screen drawing: SDL2's own software renderer drawing the same
// 1,000 sprites (the same 64 x 64 round picture, the same spread, turns and scales) into a
// 1920 x 1080 surface.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// 0.64 units of 108 pixels each (orthographic size 5 on a 1080-pixel frame).
constexpr float kPixelsPerUnit = 108.0f;
constexpr float kSide = 0.64f;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// The same picture as our drawing benchmark's: a round shape with a soft edge.
std::unique_ptr<SDL_Surface, SurfaceFree> roundPicture() {
    constexpr int n = 64;
    std::unique_ptr<SDL_Surface, SurfaceFree> s(
        SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32));
    auto* pixels = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = std::fmin(1.0f, std::fmax(0.0f, (1 - r) * 8));
            std::uint8_t* p = pixels + y * s->pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(0.9f * 255);
            p[1] = static_cast<std::uint8_t>((0.4f + 0.5f * dx * dx) * 255);
            p[2] = static_cast<std::uint8_t>(0.2f * 255);
            p[3] = static_cast<std::uint8_t>(a * 255);
        }
    }
    return s;
}

struct Placed {
    SDL_FRect rect;
    double angle;
};

std::vector<Placed> placements(bool transformed) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(-8.9f, 8.9f), y(-5, 5), turn(0, 360), scale(0.8f, 1.6f);
    std::vector<Placed> out;
    for (int i = 0; i < 1000; ++i) {
        float cx = x(random), cy = y(random);
        double angle = 0;
        float s = 1;
        if (transformed) {
            angle = turn(random);
            s = scale(random);
        }
        float side = kSide * s * kPixelsPerUnit;
        float px = kWidth / 2.0f + cx * kPixelsPerUnit - side / 2;
        float py = kHeight / 2.0f - cy * kPixelsPerUnit - side / 2;
        out.push_back({{px, py, side, side}, angle});
    }
    return out;
}

void sdlFrame(benchmark::State& state, bool transformed) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SDL_Surface, SurfaceFree> target(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    std::unique_ptr<SDL_Renderer, RendererFree> renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    auto picture = roundPicture();
    std::unique_ptr<SDL_Texture, TextureFree> texture(
        SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    auto placed = placements(transformed);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        for (const Placed& p : placed) {
            if (transformed) {
                SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &p.rect, p.angle, nullptr,
                                  SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(renderer.get(), texture.get(), nullptr, &p.rect);
            }
        }
        SDL_RenderPresent(renderer.get());
        benchmark::DoNotOptimize(target->pixels);
    }
}

void BM_SdlSoftware1000Sprites(benchmark::State& state) {
    sdlFrame(state, false);
}
void BM_SdlSoftware1000SpritesTurnedAndScaled(benchmark::State& state) {
    sdlFrame(state, true);
}

}  // namespace

BENCHMARK(BM_SdlSoftware1000Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlSoftware1000SpritesTurnedAndScaled)->Unit(benchmark::kMillisecond);
