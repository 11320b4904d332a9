/*
 * On a click the button builds the folder's path, logs it and hands it to the platform to open,
 * without first checking that the folder exists.
 */
#include "src/menus/FolderButton.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "src/menus/PointerEvents.h"

namespace NuvUtils::Interface {

std::string FolderButton::FolderPath() const {
    std::string dataFolder = std::filesystem::absolute(engine::Application::dataPath()).string();
    const char* separator =
        engine::Application::platform() == engine::Platform::Windows ? "\\" : "/";
    // With the data folder /opt/app/data and the default name this gives /opt/app/data/../Resurse;
    // the ".." stays in the text unresolved.
    return dataFolder + "/.." + separator + folderName;
}

void FolderButton::Start() {
    gameObject().SetActive(false);
    GetOrAddMouseEvents(gameObject()).MouseEvent.add(this, &FolderButton::clicked);
}

void FolderButton::clicked(engine::GameObject*, Events::MouseEventType type) {
    if (type != Events::MouseEventType::CLICK) {
        return;
    }
    std::string path = FolderPath();
    engine::Debug::Log(path);
    // The desktop's file browser, started without a shell so the path stays one argument.
    engine::Application::OpenURL(path);
}

}  // namespace NuvUtils::Interface
