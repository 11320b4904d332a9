/*
 * Composes pictures in memory as premultiplied float pixels and turns them into PNG files.
 * FromRgba8 multiplies colour by alpha once on the way in, so blend and draw can share one
 * formula, new + old * (1 - alpha), and sample can average neighbours without transparent ones
 * tinting the result. toRgba8 undoes the multiplication, and savePng hands its bytes to SDL_image.
 * The order of calls matters, as blend and draw work on what earlier ones left in pixels_.
 */
#include "tools/make-content/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace makecontent {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

Image Image::FromRgba8(int width, int height, const uint8_t* pixels, int pitch) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // pitch is the distance in bytes between row starts and may exceed 4 * width, so rows are
        // found through it.
        const uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + 4 * x;
            float a = p[3] / 255.0f;
            image.pixels_[static_cast<size_t>(y) * width + x] = {
                p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
        }
    }
    return image;
}

void Image::blend(int x, int y, const Rgba& color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) {
        return;
    }
    // color has straight alpha and is multiplied here: half-opaque white at coverage 0.5 gives a =
    // 0.25, which adds 0.25 to each channel and keeps 0.75 of the old pixel.
    float a = color.a * std::min(coverage, 1.0f);
    Pixel& p = pixels_[static_cast<size_t>(y) * width_ + x];
    float keep = 1 - a;
    p = {color.r * a + p.r * keep, color.g * a + p.g * keep, color.b * a + p.b * keep,
         a + p.a * keep};
}

Image::Pixel Image::sample(float x, float y) const {
    // Bilinear between the four nearest pixel centres; edges repeat the border pixels.
    float fx = std::clamp(x - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    float fy = std::clamp(y - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    // Pixel centres lie at .5, so x = 2.0 gives fx = 1.5, columns 1 and 2 mixed half and half. The
    // clamps above need at least one pixel each way, which draw checks before it calls.
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int px, int py) { return pixels_[static_cast<size_t>(py) * width_ + px]; };
    Pixel a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
    auto mix = [&](float pa, float pb, float pc, float pd) {
        return (pa * (1 - tx) + pb * tx) * (1 - ty) + (pc * (1 - tx) + pd * tx) * ty;
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
            mix(a.a, b.a, c.a, d.a)};
}

void Image::draw(const Image& source, float x, float y, float w, float h) {
    if (w <= 0 || h <= 0 || source.width_ == 0 || source.height_ == 0) {
        return;
    }
    // Source pixels per target pixel. A source 100 wide drawn 40 wide has sx = 2.5 and takes nx =
    // 3 samples across each pixel; enlarging takes one.
    float sx = source.width_ / w, sy = source.height_ / h;
    int nx = std::max(1, static_cast<int>(std::ceil(sx))),
        ny = std::max(1, static_cast<int>(std::ceil(sy)));
    int left = std::max(0, static_cast<int>(std::floor(x)));
    int top = std::max(0, static_cast<int>(std::floor(y)));
    int right = std::min(width_, static_cast<int>(std::ceil(x + w)));
    int bottom = std::min(height_, static_cast<int>(std::ceil(y + h)));
    for (int py = top; py < bottom; ++py) {
        for (int px = left; px < right; ++px) {
            Pixel sum;
            int inside = 0;
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    float dx = px + (i + 0.5f) / nx, dy = py + (j + 0.5f) / ny;
                    if (dx < x || dy < y || dx >= x + w || dy >= y + h) {
                        continue;
                    }
                    Pixel s = source.sample((dx - x) * sx, (dy - y) * sy);
                    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
                    ++inside;
                }
            }
            if (inside == 0) {
                continue;
            }
            // Dividing by all samples, not just those inside, fades pixels the rectangle covers in
            // part: 1 of 4 inside gives a quarter of the colour and alpha.
            float n = static_cast<float>(nx * ny);
            Pixel s{sum.r / n, sum.g / n, sum.b / n, sum.a / n};
            Pixel& p = pixels_[static_cast<size_t>(py) * width_ + px];
            float keep = 1 - s.a;
            p = {s.r + p.r * keep, s.g + p.g * keep, s.b + p.b * keep, s.a + p.a * keep};
        }
    }
}

bool Image::opaqueBounds(int& x, int& y, int& w, int& h) const {
    // Inverted bounds, so the first visible pixel sets all four. If right is still -1 at the end,
    // the outputs are left untouched.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            if (pixels_[static_cast<size_t>(py) * width_ + px].a > 0) {
                left = std::min(left, px);
                right = std::max(right, px);
                top = std::min(top, py);
                bottom = std::max(bottom, py);
            }
        }
    }
    if (right < 0) {
        return false;
    }
    x = left;
    y = top;
    // Both ends are inclusive: columns 3 to 7 are 5 wide.
    w = right - left + 1;
    h = bottom - top + 1;
    return true;
}

Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            int sx = x + px, sy = y + py;
            // The rectangle may reach past this picture; pixels out there stay transparent.
            if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_) {
                out.pixels_[static_cast<size_t>(py) * w + px] =
                    pixels_[static_cast<size_t>(sy) * width_ + sx];
            }
        }
    }
    return out;
}

std::vector<uint8_t> Image::toRgba8() const {
    std::vector<uint8_t> out(pixels_.size() * 4);
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Pixel& p = pixels_[i];
        float a = std::clamp(p.a, 0.0f, 1.0f);
        // Undoes the premultiplication: 0.25 at alpha 0.5 becomes 0.5, then byte 128. At alpha 0
        // there is no colour to recover, and 0 avoids the division.
        float un = a > 0 ? 1 / a : 0;
        out[4 * i] = byte(p.r * un);
        out[4 * i + 1] = byte(p.g * un);
        out[4 * i + 2] = byte(p.b * un);
        out[4 * i + 3] = byte(a);
    }
    return out;
}

void Image::savePng(const std::string& file) const {
    std::vector<uint8_t> bytes = toRgba8();
    // The surface borrows these bytes without copying them, so the vector must live until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        throw std::runtime_error("picture " + file + ": " + SDL_GetError());
    }
    int result = IMG_SavePNG(surface, file.c_str());
    // Freed before the result is checked, so the throw below cannot leak it.
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw std::runtime_error("picture " + file + " could not be written: " + IMG_GetError());
    }
}

}  // namespace makecontent
