#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace NuvUtils::Interface {

// One spread of the magazine: the page numbers printed on it, left to right, and its pictures
// while the reader holds them.
struct PageDefinition {
    std::vector<int> pageNumbers;
    // The spread's picture, loaded while the spread is in the reader's cache window.
    std::shared_ptr<engine::Sprite> page;
    // The detail pictures of the current spread (p_1, p_2 of each page in order); entries of
    // missing pictures are null.
    std::vector<std::shared_ptr<engine::Sprite>> detailSprites;
    // The spread belongs to the cache window.
    bool isActiveInCache = false;

    // The page numbers joined by "-" ("2-3"), which is also the name of the spread's picture.
    std::string ToString() const;
    // The spread holds this page.
    bool contains(int pageNumber) const;
};

}  // namespace NuvUtils::Interface
