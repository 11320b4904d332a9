/*
 * Calls the registration function of each engine module in turn; a new module needs its header and
 * its call added here to be registered with the rest.
 */
#include "engine/Modules.h"

#include "engine/audio/Module.h"
#include "engine/physics/Module.h"
#include "engine/render/Module.h"
#include "engine/scene/Module.h"
#include "engine/tween/Module.h"
#include "engine/ui/Module.h"
#include "engine/video/Module.h"

namespace engine {

void registerModules() {
    scene::registerModule();
    tween::registerModule();
    render::registerModule();
    physics::registerModule();
    ui::registerModule();
    audio::registerModule();
    video::registerModule();
}

}  // namespace engine
