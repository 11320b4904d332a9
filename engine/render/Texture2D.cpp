/*
 * Holds images in memory as 32-bit pixels with premultiplied alpha, and loads, edits and saves
 * them. Files, byte strings and rendered text all come in through TextureFromSurface, which
 * converts and premultiplies them once; saving works on a copy with that undone. Rows are stored
 * from the top down, while GetPixel and SetPixel count y from the bottom.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/SurfaceTexture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {
namespace {
// Atomic, so textures created on several threads still get different ids. Counting starts at 1.
std::atomic<uint64_t> nextTextureId{1};

// Clamps first, so values outside 0 to 1 cannot wrap around in a byte; 0.5 becomes 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

}  // namespace

// Negative sizes become 0, which gives an empty texture. All pixels start transparent.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u),
      id_(nextTextureId++) {}

// The copy gets an id of its own, as its pixels can from now on change apart from the original's.
Texture2D::Texture2D(const Texture2D& other)
    : name(other.name),
      filterMode(other.filterMode),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      id_(nextTextureId++) {}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::string& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        if (error) {
            *error = IMG_GetError();
        }
        return nullptr;
    }
    return render::TextureFromSurface(loaded, error);
}

std::shared_ptr<Texture2D> Texture2D::FromBytes(const std::string& bytes, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream, even when loading fails. The stream reads the
    // caller's bytes in place. Empty input yields no stream and ends in the error path.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        if (error) {
            *error = IMG_GetError();
        }
        return nullptr;
    }
    return render::TextureFromSurface(loaded, error);
}

// Red sits in the lowest byte and alpha in the highest. Colour (1, 0.5, 0) at alpha 0.5 is stored
// as 128, 64, 0, 128, that is 0x80004080.
uint32_t Texture2D::Pack(Color c) {
    float a = Mathf::Clamp01(c.a);
    return static_cast<uint32_t>(toByte(c.r * a)) | static_cast<uint32_t>(toByte(c.g * a)) << 8 |
           static_cast<uint32_t>(toByte(c.b * a)) << 16 | static_cast<uint32_t>(toByte(a)) << 24;
}

Color Texture2D::Unpack(uint32_t p) {
    float a = static_cast<float>(p >> 24) / 255.0f;
    // A fully transparent pixel has lost its colour, and dividing by its alpha is impossible.
    if (a <= 0) {
        return Color::clear();
    }
    auto ch = [&](int shift) {
        // The limit matters for pixels whose channel exceeds their alpha, which would otherwise
        // come out above 1.
        return std::min(1.0f, static_cast<float>((p >> shift) & 0xFF) / 255.0f / a);
    };
    return {ch(0), ch(8), ch(16), a};
}

// Must run only once on the same pixels, since a second pass would darken the translucent ones
// again.
void Texture2D::Premultiply(uint32_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = pixels[i];
        uint32_t a = p >> 24;
        if (a == 255) {
            continue;
        }
        auto mul = [a](uint32_t c) {
            // Divides by 255 with rounding, using shifts only. For c 200 and a 128, t is 25728 and
            // the result 100, matching 200 * 128 / 255 = 100.4.
            uint32_t t = c * a + 128;
            return (t + (t >> 8)) >> 8;
        };
        pixels[i] =
            mul(p & 0xFF) | mul((p >> 8) & 0xFF) << 8 | mul((p >> 16) & 0xFF) << 16 | a << 24;
    }
}

void Texture2D::Unpremultiply(uint32_t* pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = pixels[i];
        uint32_t a = p >> 24;
        if (a == 255) {
            continue;
        }
        if (a == 0) {
            pixels[i] = 0;
            continue;
        }
        // Adding a / 2 rounds to nearest, and the cap keeps a channel larger than its alpha from
        // spilling into the next byte. The round trip can lose a step: 200 at alpha 128 is stored
        // as 100 and comes back as 199.
        auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        pixels[i] =
            div(p & 0xFF) | div((p >> 8) & 0xFF) << 8 | div((p >> 16) & 0xFF) << 16 | a << 24;
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color::clear();
    }
    // Flips y to the stored row order: in a texture 4 high, y 0 reads row 3.
    return Unpack(pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) +
                          static_cast<size_t>(x)]);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) +
            static_cast<size_t>(x)] = Pack(color);
}

void Texture2D::Fill(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), Pack(color));
}

bool Texture2D::SaveToPNG(const std::string& file, std::string* error) const {
    if (width_ == 0 || height_ == 0) {
        if (error) {
            *error = "empty texture";
        }
        return false;
    }
    std::vector<uint32_t> plain = pixels_;
    Unpremultiply(plain.data(), plain.size());
    // The surface borrows the memory of plain instead of copying it, so plain must outlive it;
    // freeing the surface leaves the vector alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) {
            *error = SDL_GetError();
        }
        return false;
    }
    int rc = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        if (error) {
            *error = IMG_GetError();
        }
        return false;
    }
    return true;
}

// Takes over the surface and frees it even when conversion fails, so callers must not free or use
// it again.
std::shared_ptr<Texture2D> render::TextureFromSurface(SDL_Surface* loaded, std::string* error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) {
            *error = SDL_GetError();
        }
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copies row by row because a surface's pitch may include padding beyond width * 4 bytes,
    // while the texture's rows are packed tightly.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(texture->data() + static_cast<size_t>(row) * static_cast<size_t>(rgba->w),
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    Texture2D::Premultiply(texture->data(), static_cast<size_t>(texture->width()) *
                                                static_cast<size_t>(texture->height()));
    return texture;
}

}  // namespace engine
