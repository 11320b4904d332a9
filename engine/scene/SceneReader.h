#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/LoadSession.h"

namespace engine {

class GameObject;
class Transform;
struct ComponentType;

// One reading of a scene or prefab file together with every prefab it instantiates. It builds
// the objects, resolves references once they all exist, and reads on past problems so that it
// can report every one of them.
class SceneReader {
  public:
    explicit SceneReader(std::string file);

    // The roots of a scene file ({"objects": [...]}). Throws SceneFileError.
    std::vector<std::unique_ptr<GameObject>> readScene();
    // The root of a prefab file (one object). Throws SceneFileError.
    std::unique_ptr<GameObject> readPrefab();

    // Reads a document, refusing files nested too deeply to read safely. Throws SceneFileError.
    static SceneJson parseFile(const std::string& file);

  private:
    // A prefab being expanded, for finding cycles of instances.
    struct Expanding {
        std::string file;
        std::string prefab;
    };

    LoadContext fileContext(const std::string& file);
    std::unique_ptr<GameObject> readObject(const SceneJson& j, const LoadContext& parent,
                                           const std::string& parentPath, int depth);
    std::unique_ptr<GameObject> readPlainObject(const SceneJson& j, LoadContext& ctx,
                                                const std::string& parentPath, int depth);
    std::unique_ptr<GameObject> readInstance(const SceneJson& j, LoadContext& ctx,
                                             const std::string& parentPath, int depth);
    std::unique_ptr<GameObject> expandPrefab(const std::string& prefab, const LoadContext& at,
                                             int depth);
    void readActive(const SceneJson& j, GameObject& go, LoadContext& ctx);
    void readTransform(const SceneJson& j, Transform& t, const LoadContext& at);
    void readComponents(const SceneJson& j, GameObject& go, const LoadContext& at);
    void readComponent(const SceneJson& j, GameObject& go, LoadContext ctx);
    void readChildren(const SceneJson& j, GameObject& go, const LoadContext& at,
                      const std::string& path, int depth);
    void applyOverrides(const SceneJson& j, GameObject& root, const std::string& prefab,
                        const LoadContext& at);
    void applyOverride(const SceneJson& j, GameObject& root, const std::string& prefab,
                       LoadContext& ctx);
    void applyObjectField(const std::string& field, const SceneJson& value, GameObject& go,
                          LoadContext& ctx);
    void applyField(const ComponentType& type, Component& c, const std::string& field,
                    const SceneJson& value, LoadContext& ctx);
    void problemAt(const LoadContext& at, const std::string& what);
    const SceneJson& document(const std::string& file);
    std::string cycleText(const std::string& file, const std::string& prefab) const;

    std::string file_;
    LoadSession session_;
    std::map<std::string, std::unique_ptr<SceneJson>> documents_;
    std::vector<Expanding> expanding_;
};

}  // namespace engine
