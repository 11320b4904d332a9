/*
 * Registers the input-event components by name and exposes a few settings as fields: the
 * double-click switch of both mouse components and the particle component's maxLifeTime. It also
 * gives the shell a way to reach the pointer processor.
 */
#include "src/events/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/events/ArbitraryEvent.h"
#include "src/events/ColliderEventSystem.h"
#include "src/events/KeyboardEventSystem.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/ParticleSystemEvent.h"
#include "src/events/SpriteMouseEvent.h"
#include "src/shell/PointerCapture.h"

namespace NuvUtils::Events {

void registerModule() {
    engine::ComponentRegistry::add<KeyboardEventSystem>("KeyboardEventSystem");
    engine::ComponentRegistry::add<MouseEventSystem>("MouseEventSystem")
        .field<bool>("hasDoubleClick", &MouseEventSystem::hasDoubleClick);
    engine::ComponentRegistry::add<SpriteMouseEvent>("SpriteMouseEvent")
        .field<bool>("hasDoubleClick", &SpriteMouseEvent::hasDoubleClick);
    engine::ComponentRegistry::add<ColliderEventSystem>("ColliderEventSystem");
    engine::ComponentRegistry::add<ParticleSystemEvent>("ParticleSystemEvent")
        .field("maxLifeTime", &ParticleSystemEvent::maxLifeTime);
    engine::ComponentRegistry::add<ArbitraryEvent>("ArbitraryEvent");
    // Uses existing() rather than Instance(), so asking for the capture never creates a processor;
    // the answer is null while there is none.
    PointerCapture::provide([]() -> IPointerCapture* { return MouseEventProccessor::existing(); });
}

}  // namespace NuvUtils::Events
