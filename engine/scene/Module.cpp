/*
 * Lets the resource system load prefabs from .json files; a SceneFileError is logged and gives a
 * null prefab, while other exceptions pass through to the caller.
 */
#include "engine/scene/Module.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFile.h"

namespace engine::scene {

void registerModule() {
    Resources::addLoader<Prefab>({".json"}, [](const std::string& file) -> std::shared_ptr<Prefab> {
        try {
            return SceneFile::loadPrefab(file);
        } catch (const SceneFileError& e) {
            Debug::LogError(e.what());
            return nullptr;
        }
    });
}

}  // namespace engine::scene
