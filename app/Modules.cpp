#include "app/Modules.h"

#include "engine/scene/Module.h"

// Modules register themselves through one function each; this list grows with the product.
#if __has_include("engine/render/Module.h")
#include "engine/render/Module.h"
#define NUV_HAVE_RENDER 1
#endif
#if __has_include("engine/physics/Module.h")
#include "engine/physics/Module.h"
#define NUV_HAVE_PHYSICS 1
#endif
#if __has_include("engine/audio/Module.h")
#include "engine/audio/Module.h"
#define NUV_HAVE_AUDIO 1
#endif
#if __has_include("engine/video/Module.h")
#include "engine/video/Module.h"
#define NUV_HAVE_VIDEO 1
#endif
#if __has_include("engine/tween/Module.h")
#include "engine/tween/Module.h"
#define NUV_HAVE_TWEEN 1
#endif

#if __has_include("src/events/Module.h")
#include "src/events/Module.h"
#define NUV_HAVE_EVENTS 1
#endif

#if __has_include("src/logging/Module.h")
#include "src/logging/Module.h"
#define NUV_HAVE_LOGGING 1
#endif
#if __has_include("src/shell/Module.h")
#include "src/shell/Module.h"
#define NUV_HAVE_SHELL 1
#endif
#if __has_include("src/gameutil/GameUtilComponents.h")
#include "src/gameutil/GameUtilComponents.h"
#define NUV_HAVE_GAMEUTIL 1
#endif

#if __has_include("src/data/net/Module.h")
#include "src/data/net/Module.h"
#define NUV_HAVE_DATA_NET 1
#endif

#if __has_include("src/sound/Module.h")
#include "src/sound/Module.h"
#define NUV_HAVE_SOUND 1
#endif

#if __has_include("src/visual/Module.h")
#include "src/visual/Module.h"
#define NUV_HAVE_VISUAL 1
#endif

namespace nuv {

void RegisterAllModules() {
    engine::scene::registerModule();
    // Physics first: a scripted click on an object means the centre of its collider.
#ifdef NUV_HAVE_PHYSICS
    engine::physics::registerModule();
#endif
#ifdef NUV_HAVE_RENDER
    engine::render::registerModule();
#endif
#ifdef NUV_HAVE_AUDIO
    engine::audio::registerModule();
#endif
#ifdef NUV_HAVE_VIDEO
    engine::video::registerModule();
#endif
#ifdef NUV_HAVE_TWEEN
    engine::tween::registerModule();
#endif
#ifdef NUV_HAVE_EVENTS
    NuvUtils::Events::registerModule();
#endif
#ifdef NUV_HAVE_LOGGING
    NuvUtils::Common::Logging::registerModule();
#endif
#ifdef NUV_HAVE_SHELL
    NuvUtils::Shell::registerModule();
#endif
#ifdef NUV_HAVE_VISUAL
    NuvUtils::Visual::registerModule();
#endif
#ifdef NUV_HAVE_SOUND
    NuvUtils::Sound::registerModule();
#endif
#ifdef NUV_HAVE_DATA_NET
    NuvUtils::Data::Net::registerModule();
#endif
#ifdef NUV_HAVE_GAMEUTIL
    // After physics and rendering: its components hold their types.
    NuvUtils::GameUtil::RegisterGameUtilComponents();
#endif
}

}  // namespace nuv
