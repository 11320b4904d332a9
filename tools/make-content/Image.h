#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/make-content/Manifest.h"

namespace makecontent {

// A picture being drawn: premultiplied float RGBA, top row first. Drawing is plain arithmetic
// in a fixed order, so the same layers give the same bytes on every run.
class Image {
  public:
    // A transparent picture.
    Image(int width, int height);
    // Wraps 8-bit straight-alpha pixels, bytes R, G, B, A, top row first.
    static Image FromRgba8(int width, int height, const uint8_t* pixels, int pitch);

    int width() const { return width_; }
    int height() const { return height_; }

    // Lays `color` over one pixel with `coverage` (0..1) of it covered; outside nothing happens.
    void blend(int x, int y, const Rgba& color, float coverage);
    // Lays `source` over the rectangle at (x, y) of size w x h, resampled smoothly (several
    // samples a pixel when it shrinks).
    void draw(const Image& source, float x, float y, float w, float h);
    // The smallest rectangle holding every pixel that is not fully transparent; false when
    // there is none.
    bool opaqueBounds(int& x, int& y, int& w, int& h) const;
    // A copy of a rectangle of this picture.
    Image crop(int x, int y, int w, int h) const;

    // Straight-alpha bytes R, G, B, A, top row first.
    std::vector<uint8_t> toRgba8() const;
    // Writes the picture as a PNG file; throws std::runtime_error on failure.
    void savePng(const std::string& file) const;

  private:
    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0;
    };
    Pixel sample(float x, float y) const;

    int width_, height_;
    std::vector<Pixel> pixels_;
};

}  // namespace makecontent
