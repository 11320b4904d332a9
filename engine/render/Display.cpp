/*
 * Swaps the backend that RenderSystem draws through; RenderSystem takes ownership, so the
 * references and pointers returned here do not own it.
 */
#include "engine/render/Display.h"

#include <memory>

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

OffscreenBackend& useOffscreen() {
    auto backend = std::make_unique<OffscreenBackend>();
    OffscreenBackend& ref = *backend;
    RenderSystem::get().attach(std::move(backend));
    return ref;
}

WindowBackend* openWindow(const WindowOptions& options, std::string* error) {
    auto backend = WindowBackend::open(options, error);
    if (!backend) {
        return nullptr;
    }
    WindowBackend* ref = backend.get();
    RenderSystem::get().attach(std::move(backend));
    return ref;
}

WindowBackend* window() {
    // The cast yields null both with no backend and with an off-screen one, so pumpWindowEvents
    // returns true in either case.
    return dynamic_cast<WindowBackend*>(RenderSystem::get().backend());
}

bool pumpWindowEvents() {
    WindowBackend* w = window();
    return w ? w->pollEvents() : true;
}

}  // namespace engine::render
