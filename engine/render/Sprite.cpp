/*
 * Makes sprites from textures or picture files and works out their box and texture coordinates.
 * FromFile loads the texture, reads the optional settings beside it and hands both to Create,
 * which fills the private fields. A picture that cannot be loaded becomes an empty sprite rather
 * than null, both here and in LoadOrEmpty, which asks the resources instead of opening a file
 * itself.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// Settings a sidecar file may change.
struct SpriteSettings {
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    FilterMode filter = FilterMode::Bilinear;
};

// Throws for other shapes, missing keys and values that are not numbers; readSidecar catches it
// and falls back to the defaults.
Vector2 readPair(const nlohmann::json& j) {
    if (j.is_array() && j.size() == 2) {
        return {j[0].get<float>(), j[1].get<float>()};
    }
    if (j.is_object()) {
        return {j.at("x").get<float>(), j.at("y").get<float>()};
    }
    throw std::runtime_error("expected [x, y] or {\"x\": .., \"y\": ..}");
}

// All or nothing: one bad setting discards the good ones read before it. For "art/hero.png" the
// settings come from "art/hero.sprite.json".
SpriteSettings readSidecar(const fs::path& picture) {
    SpriteSettings s;
    fs::path sidecar = picture.parent_path() / (picture.stem().string() + ".sprite.json");
    // With an error code the check does not throw on a file system error; a failed check counts as
    // having no sidecar.
    std::error_code ec;
    if (!fs::is_regular_file(sidecar, ec)) {
        return s;
    }
    std::string text;
    try {
        if (!ReadWholeFile(sidecar.string(), text)) {
            throw std::runtime_error("cannot be read");
        }
        auto j = nlohmann::json::parse(text);
        if (j.contains("pivot")) {
            s.pivot = readPair(j["pivot"]);
        }
        if (j.contains("pixelsPerUnit")) {
            float ppu = j["pixelsPerUnit"].get<float>();
            // Sprite::size() divides by this value, so zero must not get through.
            if (!(ppu > 0)) {
                throw std::runtime_error("pixelsPerUnit must be positive");
            }
            s.pixelsPerUnit = ppu;
        }
        if (j.contains("filterMode")) {
            std::string mode = j["filterMode"].get<std::string>();
            if (mode == "Point") {
                s.filter = FilterMode::Point;
            } else if (mode == "Bilinear") {
                s.filter = FilterMode::Bilinear;
            } else {
                throw std::runtime_error("unknown filterMode '" + mode + "'");
            }
        }
    } catch (const std::exception& e) {
        Debug::LogError("Sprite settings " + sidecar.string() + " ignored: " + e.what());
        return SpriteSettings{};
    }
    return s;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // The name has to be copied before the move below, which leaves `texture` null.
    if (texture) {
        sprite->name = texture->name;
    }
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // Guards the division in size() for callers that pass their own value; NaN fails the
    // comparison too and becomes 100.
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& file) {
    fs::path path(file);
    std::string error;
    auto texture = Texture2D::FromFile(file, &error);
    if (!texture) {
        Debug::LogError("Picture " + file + " could not be read: " + error);
        auto empty = std::make_shared<Sprite>();
        empty->name = path.stem().string();
        return empty;
    }
    SpriteSettings settings = readSidecar(path);
    // Set before Create, which copies the texture's name to the sprite.
    texture->name = path.stem().string();
    texture->filterMode = settings.filter;
    Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), rect, settings.pivot, settings.pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::LoadOrEmpty(const std::string& path) {
    if (auto sprite = Resources::Load<Sprite>(path)) {
        return sprite;
    }
    auto empty = std::make_shared<Sprite>();
    empty->name = std::filesystem::path(path).filename().string();
    return empty;
}

Bounds Sprite::bounds() const {
    Vector2 s = size();
    // The box is centred relative to the pivot: a 2 by 1 sprite with its pivot at (0, 0) has its
    // centre at (1, 0.5).
    Vector2 centre{(0.5f - pivot_.x) * s.x, (0.5f - pivot_.y) * s.y};
    return Bounds{Vector3(centre), Vector3(s.x, s.y, 0)};
}

Rect Sprite::uv() const {
    // Without this check an empty sprite would dereference null and a texture without pixels would
    // divide by zero.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) {
        return {};
    }
    float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    // A rectangle {32, 0, 32, 64} in a 128 by 64 texture gives {0.25, 0, 0.25, 1}.
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
