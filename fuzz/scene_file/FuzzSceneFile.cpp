// Feeds arbitrary bytes to the scene-file reader. The input is written as a scene file and as a
// prefab file; the scene is loaded, the prefab is loaded on its own and through a fixed scene
// that instantiates it with overrides. Every outcome must be objects or a SceneFileError.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Module.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneFile.h"

namespace {
using namespace engine;

enum class Shade { Light, Dark };

// Registered as a record, not a component, so a file can give it only inside a Sample: as an
// element of the list slots, or whole through the held accessor.
struct Slot {
    std::string label;
    Ref<GameObject> at;
    std::vector<Vector2> points;
};

// Fields of every kind a file can hold, as members and as accessor pairs.
class Sample : public Component {
  public:
    int count = 0;
    unsigned char small = 0;
    float speed = 0;
    bool flag = false;
    std::string title;
    Color tint;
    Vector3 offset;
    Rect area;
    Shade shade = Shade::Light;
    std::vector<int> numbers;
    std::vector<Slot> slots;
    Ref<GameObject> target;
    Ref<Sample> peer;
    std::vector<Ref<Sample>> peers;
    std::shared_ptr<TextAsset> text;
    std::shared_ptr<Prefab> prefab;
    Slot held;
    std::vector<Ref<GameObject>> heldTargets;
};

// Runs once, from the Content constructor. The fixed JSON written there uses the names Sample,
// target, peers and title registered here, so a rename has to be made in both places.
void registerTypes() {
    scene::registerModule();
    ComponentRegistry::enumeration<Shade>({{"Light", Shade::Light}, {"Dark", Shade::Dark}});
    ComponentRegistry::record<Slot>("Slot")
        .field("label", &Slot::label)
        .field("at", &Slot::at)
        .field("points", &Slot::points);
    ComponentRegistry::add<Sample>("Sample")
        .field("count", &Sample::count)
        .field("small", &Sample::small)
        .field("speed", &Sample::speed)
        .field("flag", &Sample::flag)
        .field("title", &Sample::title)
        .field("tint", &Sample::tint)
        .field("offset", &Sample::offset)
        .field("area", &Sample::area)
        .field("shade", &Sample::shade)
        .field("numbers", &Sample::numbers)
        .field("slots", &Sample::slots)
        .field("target", &Sample::target)
        .field("peer", &Sample::peer)
        .field("peers", &Sample::peers)
        .field("text", &Sample::text)
        .field("prefab", &Sample::prefab)
        .property<Slot>("held", [](Sample& s, const Slot& v) { s.held = v; })
        .property<std::vector<Ref<GameObject>>>(
            "heldTargets",
            [](Sample& s, const std::vector<Ref<GameObject>>& v) { s.heldTargets = v; });
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// a loader opens the path. Earlier content is replaced.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The content folder shared by all inputs of one process. Building it also points the application
// at the folder and registers the types, so it must exist before the first load.
struct Content {
    std::filesystem::path root;
    Content() {
        // The process id keeps fuzz processes running side by side out of each other's files.
        root = std::filesystem::temp_directory_path() /
               ("nuv-fuzz-scene-" + std::to_string(static_cast<long>(::getpid())));
        writeFile(root / "resources/notes.txt", "notes");
        // A prefab that does not depend on the input. Its root refers to Tip, which the text
        // defines only later, once as an object and once as that object's Sample.
        writeFile(root / "resources/prefabs/Part.json",
                  R"({"name": "Part", "components": [{"type": "Sample", "target": {"ref": "Tip"},
                      "peers": [{"ref": "Tip", "component": "Sample"}]}],
                      "children": [{"name": "Tip", "components": [{"type": "Sample"}]}]})");
        // Names the input as prefabs/Fuzz, relative to resources and without its extension. The
        // first override gives no path; the second aims at the child Tip and refers back to the
        // instance by its new name F.
        writeFile(root / "scenes/Uses.json",
                  R"({"objects": [{"prefab": "prefabs/Fuzz", "name": "F", "overrides": [
                      {"component": "Sample", "field": "title", "value": "t"},
                      {"path": "Tip", "component": "Sample", "field": "peers", "value": [{"ref": "F"}]}]},
                      {"prefab": "prefabs/Part", "name": "P"}]})");
        Application::setContentPath(root.string());
        Debug::setConsoleSink(false);
        registerTypes();
    }
    // Runs at normal exit; an abort skips it and leaves the failing input on disk. The error code
    // keeps a failed removal from throwing out of the destructor.
    ~Content() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

// Only SceneFileError is caught. Another exception type leaves the entry point and ends the run,
// which is how a wrong kind of failure shows up.
template <typename Load>
void expectObjectsOrError(Load&& load) {
    try {
        load();
    } catch (const SceneFileError& e) {
        if (e.problems().empty()) {
            std::abort();  // a failure always says what went wrong
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Content content;
    std::string text(reinterpret_cast<const char*>(data), size);
    writeFile(content.root / "scenes/Fuzz.json", text);
    writeFile(content.root / "resources/prefabs/Fuzz.json", text);
    // The input's prefab has the same path every time, so one kept from the previous input would
    // hide the new bytes.
    Resources::UnloadAll();
    // Each load has its own guard, so an input refused as a scene is still tried as a prefab. The
    // scratch scene goes away with its load, even when that throws.
    expectObjectsOrError([&] {
        Scene scratch("fuzz");
        SceneFile::loadInto(scratch, (content.root / "scenes/Fuzz.json").string());
    });
    expectObjectsOrError(
        [&] { SceneFile::loadPrefab((content.root / "resources/prefabs/Fuzz.json").string()); });
    expectObjectsOrError([&] {
        Scene scratch("fuzz");
        SceneFile::loadInto(scratch, (content.root / "scenes/Uses.json").string());
    });
    return 0;
}
