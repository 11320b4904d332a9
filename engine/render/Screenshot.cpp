/*
 * Builds the scene's draw list at the screen size, rasterises it on the processor into a new
 * texture, and optionally saves that picture as a PNG.
 */
#include "engine/render/Screenshot.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

std::shared_ptr<Texture2D> renderFrame() {
    DrawList list;
    RenderSystem::get().buildFrame(list, Screen::width(), Screen::height());
    auto picture = std::make_shared<Texture2D>(list.width, list.height);
    SoftwareRasterizer::draw(list, *picture);
    return picture;
}

bool saveScreenshot(const std::string& path) {
    auto picture = renderFrame();
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    // A bare name such as shot.png has an empty parent, so no folder is made. A failure to create
    // one only lands in ec and doesn't throw; the write below then fails and reports it.
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
    }
    std::string error;
    if (!picture->SaveToPNG(path, &error)) {
        Debug::LogError("Screenshot " + path + " could not be written: " + error);
        return false;
    }
    return true;
}

}  // namespace engine::render
