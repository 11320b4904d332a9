/*
 * Tells the component registry which visual types exist, under which names, and which members can
 * be reached as named fields. registerModule is the entry point and runs four file-local groups in
 * turn. Within a group, add or record opens a type and the chained field calls pair a string with
 * a member pointer, while enumeration pairs names with values. The strings are independent of the
 * C++ identifiers, so renaming a member leaves its registered name as it was until the string is
 * changed too.
 */
#include "src/visual/ActualFontSize.h"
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
#include "src/visual/PressFeedback.h"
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
    // Entered with record where the components use add. Its elements member is inherited from the
    // array template, so the member pointer names the base class; the field type is spelled out
    // here. The elements refer to ObjectSequence, registered above.
    ComponentRegistry::record<MultiDimensionalSpriteArray>("MultiDimensionalSpriteArray")
        .field<std::vector<engine::Ref<ObjectSequence>>>("elements",
                                                         &MultiDimensionalSpriteArray::elements);
}

void registerHousekeeping() {
    ComponentRegistry::add<PressFeedback>("PressFeedback")
        .field("hoverScale", &PressFeedback::hoverScale)
        .field("pressedScale", &PressFeedback::pressedScale)
        .field("duration", &PressFeedback::duration);
    ComponentRegistry::add<ParticleSystemCleaner>("ParticleSystemCleaner")
        .field<float>("maxLifeTime", &ParticleSystemCleaner::maxLifeTime);
    // Registered by name alone: neither this type nor TweenCallbackHelper lists a field here.
    ComponentRegistry::add<TweenCleaner>("TweenCleaner");
    ComponentRegistry::add<TweenCallbackHelper>("TweenCallbackHelper");
}

void registerCameras() {
    // updateAspect divides by targetaspect, so a value given through this field has to be above 0.
    ComponentRegistry::add<NUVCam>("NUVCam")
        .field("attachedCamera", &NUVCam::attachedCamera)
        .field("targetaspect", &NUVCam::targetaspect);
    // Names the values of FollowerCam's updateToUse field. Each name is tied to its enumerator,
    // not to its place in the list, so the entries can be reordered freely, but a new enumerator
    // needs its own entry.
    ComponentRegistry::enumeration<FollowerCam::UpdateType>(
        {{"PerFrame", FollowerCam::UpdateType::PerFrame},
         {"PerPhysicsStep", FollowerCam::UpdateType::PerPhysicsStep},
         {"AfterFrame", FollowerCam::UpdateType::AfterFrame}});
    // Only settings are listed. The working vectors stay out: Start takes originalPosition and
    // offset from the transforms, and the others change while the object follows.
    ComponentRegistry::add<FollowerCam>("FollowerCam")
        .field("target", &FollowerCam::target)
        .field("followOnY", &FollowerCam::followOnY)
        .field("followOnX", &FollowerCam::followOnX)
        .field("constrainedOnX", &FollowerCam::constrainedOnX)
        .field("constrainedOnY", &FollowerCam::constrainedOnY)
        .field("useSmoothFollow", &FollowerCam::useSmoothFollow)
        .field("useOffsetForSmooth", &FollowerCam::useOffsetForSmooth)
        .field("smoothing", &FollowerCam::smoothing)
        .field("updateToUse", &FollowerCam::updateToUse)
        .field("minY", &FollowerCam::minY)
        .field("maxY", &FollowerCam::maxY)
        .field("minX", &FollowerCam::minX)
        .field("maxX", &FollowerCam::maxX);
}

void registerEffects() {
    ComponentRegistry::add<ScalePulser>("ScalePulser")
        .field("defaultDuration", &ScalePulser::defaultDuration)
        .field("defaultScaleAmount", &ScalePulser::defaultScaleAmount);
    // Names the axis choices used by ScalingBar's scaleType field.
    ComponentRegistry::enumeration<ScalingBar::ScaleOn>(
        {{"X", ScalingBar::ScaleOn::X}, {"Y", ScalingBar::ScaleOn::Y}});
    ComponentRegistry::add<ScalingBar>("ScalingBar")
        .field("_precentage", &ScalingBar::_precentage)
        .field("scaleType", &ScalingBar::scaleType);
    // startPosition is not listed; Start overwrites it with the object's own position.
    ComponentRegistry::add<BackgroundRepeater>("BackgroundRepeater")
        .field("scrollSpeed", &BackgroundRepeater::scrollSpeed)
        .field("tileSizeZ", &BackgroundRepeater::tileSizeZ);
    ComponentRegistry::add<SpriteAnimation>("SpriteAnimation")
        .field("frames", &SpriteAnimation::frames)
        .field("frameRate", &SpriteAnimation::frameRate)
        .field("loop", &SpriteAnimation::loop)
        .field("target", &SpriteAnimation::target);
    // ActualStartTime is not listed; Awake overwrites it with a new draw from the two limits.
    ComponentRegistry::add<AnimRandomStart>("AnimRandomStart")
        .field("AnimationControler", &AnimRandomStart::AnimationControler)
        .field("MinStartTime", &AnimRandomStart::MinStartTime)
        .field("MaxStartTime", &AnimRandomStart::MaxStartTime);
    // A result rather than a setting: on an object with a UI text, Update replaces whatever value
    // was given here.
    ComponentRegistry::add<ActualFontSize>("ActualFontSize").field("FontSize", &ActualFontSize::FontSize);
    ComponentRegistry::add<NUVGrayscale>("NUVGrayscale")
        .field("intensity", &NUVGrayscale::intensity);
    ComponentRegistry::add<RendererLayer>("RendererLayer")
        .field("sortingLayer", &RendererLayer::sortingLayer);
    ComponentRegistry::add<LineRendererLayer>("LineRendererLayer")
        .field("sortingLayer", &LineRendererLayer::sortingLayer);
}

}  // namespace

// Nothing in this file registers itself at program start, so the names exist only once this has
// been called. A new component has to be added to one of the four groups to be included.
void registerModule() {
    registerSequences();
    registerHousekeeping();
    registerCameras();
    registerEffects();
}

}  // namespace NuvUtils::Visual
