#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites looked up by name: every picture of a resources folder. As a resource, an atlas is a
// file "<path>.atlas" beside the folder "<path>" ({"folder": "other/path"} may name another
// folder of the resources).
class SpriteAtlas {
  public:
    SpriteAtlas() = default;

    // The atlas of the pictures in a resources folder (empty when there is none).
    static std::shared_ptr<SpriteAtlas> FromFolder(const std::string& folder);
    // Reads an ".atlas" resource file.
    static std::shared_ptr<SpriteAtlas> FromFile(const std::string& file);

    std::string name;
    // The sprite of this name, or null.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // Every sprite, by name.
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    void add(const std::string& spriteName, std::shared_ptr<Sprite> sprite);

  private:
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
