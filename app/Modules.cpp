/*
 * Calls the registration functions one after another: the engine's modules first, then those under
 * NuvUtils. A module takes part only through its call here, so a new one needs both its include
 * and a line in the list.
 */
#include "app/Modules.h"

#include "engine/audio/Module.h"
#include "engine/physics/Module.h"
#include "engine/render/Module.h"
#include "engine/scene/Module.h"
#include "engine/tween/Module.h"
#include "engine/ui/Module.h"
#include "engine/video/Module.h"
#include "src/data/net/Module.h"
#include "src/events/Module.h"
#include "src/events/VisualMouseEvents.h"
#include "src/games/Module.h"
#include "src/gameutil/GameUtilComponents.h"
#include "src/logging/Module.h"
#include "src/magazine/Module.h"
#include "src/menus/Module.h"
#include "src/shell/Module.h"
#include "src/sound/Module.h"
#include "src/ui/Module.h"
#include "src/video/Module.h"
#include "src/visual/Module.h"

namespace nuv {

// Keeps no record of having run, so a second call would repeat each registration.
void RegisterAllModules() {
    engine::scene::registerModule();
    // Physics before rendering: a scripted click on an object means the centre of its collider.
    engine::physics::registerModule();
    engine::render::registerModule();
    engine::ui::registerModule();
    engine::audio::registerModule();
    engine::video::registerModule();
    engine::tween::registerModule();
    NuvUtils::Events::registerModule();
    NuvUtils::Visual::registerModule();
    // Separate from the registerModule of the same namespace, which does not stand in for it here;
    // it runs once the Visual module is registered.
    NuvUtils::Events::registerVisualMouseEvents();
    NuvUtils::Sound::registerModule();
    NuvUtils::Common::Logging::registerModule();
    NuvUtils::Data::Net::registerModule();
    NuvUtils::Shell::registerModule();
    NuvUtils::Interface::registerModule();
    NuvUtils::Video::registerModule();
    // Interface has two registration functions, and both must be called.
    NuvUtils::Interface::registerMagazineModule();
    NuvUtils::UI::registerModule();
    // After physics and rendering: its components hold their types.
    NuvUtils::GameUtil::RegisterGameUtilComponents();
    NuvUtils::Games::registerModule();
}

}  // namespace nuv
