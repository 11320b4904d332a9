#include "src/Modules.h"

#include "engine/Modules.h"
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

namespace NuvUtils {

void registerModules() {
    // Subsystems stand on the engine, so it comes first; among themselves their registrations
    // do not depend on one another.
    engine::registerModules();

    // One line per subsystem: a new subsystem (its folder's Module.h) adds its call here, and
    // its library is linked in by src/CMakeLists.txt without further ado.
    Common::Logging::registerModule();
    Data::Net::registerModule();
    Sound::registerModule();
    Events::registerModule();
    Visual::registerModule();
    Events::registerVisualMouseEvents();  // needs both events and visual
    Shell::registerModule();
    Interface::registerModule();
    Video::registerModule();
    Interface::registerMagazineModule();
    UI::registerModule();
    GameUtil::RegisterGameUtilComponents();
    Games::registerModule();
}

}  // namespace NuvUtils
