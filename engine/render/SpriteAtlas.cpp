/*
 * Gathers the sprites of a resources folder into a map keyed by name. FromFile only works out
 * which folder is meant and leaves the loading to FromFolder, which passes each sprite through
 * add.
 */
#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace engine {
namespace fs = std::filesystem;

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromFolder(const std::string& folder) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = fs::path(folder).filename().string();
    for (auto& [spriteName, sprite] : Resources::LoadAll<Sprite>(folder)) {
        atlas->add(spriteName, sprite);
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromFile(const std::string& file) {
    // The default folder is the file's path below the resources root without its extension: with
    // root "res", "res/ui/icons.atlas" gives "ui/icons".
    fs::path rel = fs::path(file).lexically_relative(Resources::root());
    rel.replace_extension();
    std::string folder = rel.generic_string();
    std::string text;
    // A file that is empty or cannot be read is no error here: the default folder is used. Only
    // broken JSON or a "folder" that is not a string gives null.
    if (ReadWholeFile(file, text) && !text.empty()) {
        try {
            auto j = nlohmann::json::parse(text);
            if (j.is_object() && j.contains("folder")) {
                folder = j["folder"].get<std::string>();
            }
        } catch (const std::exception& e) {
            Debug::LogError("Sprite atlas " + file + " could not be read: " + e.what());
            return nullptr;
        }
    }
    auto atlas = FromFolder(folder);
    // Replaces the folder's name, which FromFolder has set.
    atlas->name = fs::path(file).stem().string();
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> out;
    for (const auto& [n, s] : sprites_) {
        out.push_back(s);
    }
    return out;
}

// Renames the shared sprite itself, so other holders see the new name. Null is ignored, and a
// repeated name replaces the earlier entry.
void SpriteAtlas::add(const std::string& spriteName, std::shared_ptr<Sprite> sprite) {
    if (sprite) {
        sprite->name = spriteName;
        sprites_[spriteName] = std::move(sprite);
    }
}

}  // namespace engine
