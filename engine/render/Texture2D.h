#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How a texture is sampled when drawn at another size than its own.
enum class FilterMode { Point, Bilinear };

// A picture in memory: 8-bit RGBA pixels, stored top row first with premultiplied alpha (so
// scaled drawing blends edges without dark fringes). Pixel coordinates in the API count rows from
// the bottom (x right, y up), like sprite rectangles, and colours in the API are plain
// (not premultiplied). Sprites cut regions out of a texture; the window backend uploads it again
// when `version` changes (after Apply).
class Texture2D {
  public:
    // A texture of transparent black pixels.
    Texture2D(int width, int height);
    Texture2D(const Texture2D& other);
    Texture2D& operator=(const Texture2D&) = delete;

    // Decodes a picture file (PNG and the other formats SDL_image reads). Null with `error`
    // set when the file is missing or cannot be decoded.
    static std::shared_ptr<Texture2D> FromFile(const std::string& file, std::string* error);
    // Decodes picture bytes held in memory.
    static std::shared_ptr<Texture2D> FromBytes(const std::string& bytes, std::string* error);

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    // Colour of one pixel (y counted from the bottom); clear outside the texture.
    Color GetPixel(int x, int y) const;
    // Sets one pixel; outside the texture nothing happens.
    void SetPixel(int x, int y, Color color);
    // Sets every pixel.
    void Fill(Color color);
    // Makes pixel changes visible to backends that keep their own copy.
    void Apply() { ++version_; }
    // Encodes the texture as PNG into `file`; false with `error` set on failure.
    bool SaveToPNG(const std::string& file, std::string* error = nullptr) const;

    // Identity for backend caches (unique in the process) and the change counter.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    // Packed premultiplied pixels (bytes R, G, B, A in memory), top row first, width() per row.
    const uint32_t* data() const { return pixels_.data(); }
    uint32_t* data() { return pixels_.data(); }

    // Packs a colour as premultiplied bytes R, G, B, A in memory order, and back.
    static uint32_t Pack(Color color);
    static Color Unpack(uint32_t pixel);
    // Premultiplies plain RGBA pixels in place, and the reverse.
    static void Premultiply(uint32_t* pixels, size_t count);
    static void Unpremultiply(uint32_t* pixels, size_t count);

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    uint64_t id_ = 0;
    uint64_t version_ = 0;
};

}  // namespace engine
