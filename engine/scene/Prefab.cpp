/*
 * Takes over a prefab's object tree and destroys it where GameObject is complete.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/GameObject.h"

namespace engine {

Prefab::Prefab(std::unique_ptr<GameObject> root, std::string file)
    : root_(std::move(root)), file_(std::move(file)) {}

Prefab::~Prefab() = default;

}  // namespace engine
