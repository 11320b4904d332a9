// Checks every scene and prefab of a content folder: malformed files, unknown component types
// or fields, values of the wrong kind, references to objects that do not exist, and prefab
// instances (unknown prefabs, override paths, components or fields, cycles of instances).
// Each problem is printed once, naming the file, the object and the field.
#include <iostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/scene/SceneFile.h"
#include "src/Modules.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::cout << "Usage: lint-content CONTENT_DIR\n";
        return argc == 2 ? 0 : 2;
    }
    std::string content = argv[1];
    engine::Application::setContentPath(content);
    engine::Debug::setConsoleSink(false);
    NuvUtils::registerModules();
    auto problems = engine::SceneFile::lint(content);
    for (const auto& p : problems) {
        std::cout << p << '\n';
    }
    std::cout << problems.size() << " problem(s) in " << content << '\n';
    return problems.empty() ? 0 : 1;
}
