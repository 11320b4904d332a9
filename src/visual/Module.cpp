#include "src/visual/Module.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/visual/AnimRandomStart.h"
#include "src/visual/BackgroundRepeater.h"
#include "src/visual/FollowerCam.h"
#include "src/visual/LineRendererLayer.h"
#include "src/visual/MultiDimensionalSpriteArray.h"
#include "src/visual/NUVCam.h"
#include "src/visual/NUVGrayscale.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"
#include "src/visual/ParticleSystemCleaner.h"
#include "src/visual/RendererLayer.h"
#include "src/visual/ScalePulser.h"
#include "src/visual/ScalingBar.h"
#include "src/visual/SpriteAnimation.h"
#include "src/visual/TweenCallbackHelper.h"
#include "src/visual/TweenCleaner.h"

namespace NuvUtils::Visual {

using engine::ComponentRegistry;

namespace {

void registerSequences() {
    ComponentRegistry::add<ObjectSequence>("ObjectSequence")
        .field("children", &ObjectSequence::children)
        .field("_currentChild", &ObjectSequence::_currentChild)
        .field("NameOfComponentToSave", &ObjectSequence::NameOfComponentToSave)
        .field("SavedComponents", &ObjectSequence::SavedComponents)
        .field("startRandom", &ObjectSequence::startRandom);
    ComponentRegistry::add<ObjectSequenceNumberDisplay>("ObjectSequenceNumberDisplay")
        .field("AutoHideZero", &ObjectSequenceNumberDisplay::AutoHideZero)
        .field("numbers", &ObjectSequenceNumberDisplay::numbers)
        .field("spritesStartFrom", &ObjectSequenceNumberDisplay::spritesStartFrom)
        .field("currentNumber", &ObjectSequenceNumberDisplay::currentNumber)
        .field("reDraw", &ObjectSequenceNumberDisplay::reDraw);
    ComponentRegistry::record<MultiDimensionalSpriteArray>("MultiDimensionalSpriteArray")
        .field<std::vector<engine::Ref<ObjectSequence>>>("elements",
                                                         &MultiDimensionalSpriteArray::elements);
}

}  // namespace

void registerModule() {
    registerSequences();
}

}  // namespace NuvUtils::Visual
