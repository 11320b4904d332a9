/*
 * Makes the UI types known to the ComponentRegistry, so that components can be created and filled
 * from named data. registerModule is the entry point: it registers the rendering module, adds a
 * locator that finds UI elements on the screen, then registers enumerations, records and
 * components. Three templates add the fields shared by graphics, selectable widgets and layout
 * groups. Public members are bound directly, while values that need a setter, a quiet update or an
 * asset load go through a small lambda.
 */
#include "engine/ui/Module.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/ScreenLocator.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Module.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {
// An asset field whose resource may be missing: the widget then does without it (and says so
// when it draws) instead of failing the whole scene.
struct OptionalAsset {
    // Carries just the name; the property setters in addGraphics do the loading.
    std::string asset;
};

// Where a UI element is on the screen: the centre of its rectangle.
std::optional<Vector2> rectOnScreen(const GameObject& go) {
    // Objects without a RectTransform are not UI elements, so this locator has no answer for them.
    // Inactive objects and ones that are not live have no place on the screen either.
    auto* rt = dynamic_cast<const RectTransform*>(&go.transform());
    if (!rt || !go.activeInHierarchy() || !go.isLive()) {
        return std::nullopt;
    }
    Canvas* canvas = rt->canvas();
    // An element outside an enabled canvas is not shown, so a position for it would mislead the
    // caller.
    if (!canvas || !canvas->isActiveAndEnabled()) {
        return std::nullopt;
    }
    // Brings the canvases up to date first, so that the centre reflects changes made earlier in
    // the same frame and not the previous layout.
    Canvas::ForceUpdateCanvases();
    return rt->screenCenter();
}

void addScreenLocator() {
    // Locators are code and live for the whole process: add it once.
    static bool added = false;
    if (added) {
        return;
    }
    added = true;
    // Registers the function itself, which keeps no state and looks up the element's position anew
    // on each call.
    ScreenLocator::add(rectOnScreen, ScreenLocator::Rank::PointerTarget);
}

template <typename G>
void graphicFields(TypeFields<G> fields) {
    // These members are inherited, so &G::color has a type that names the base class. The cast
    // turns it into a member pointer of G, the type being registered. The function returns
    // nothing, so a type's own fields have to be chained before the call.
    fields.field("color", static_cast<Color G::*>(&G::color))
        .field("raycastTarget", static_cast<bool G::*>(&G::raycastTarget))
        .field("material", static_cast<std::shared_ptr<Material> G::*>(&G::material));
}

template <typename S>
void selectableFields(TypeFields<S> fields) {
    // The word template is needed because the type of fields depends on S; without it the compiler
    // would read the < as a comparison. interactable goes through its setter, while the other two
    // are written directly.
    fields.template property<bool>("interactable", [](S& s, const bool& v) { s.interactable(v); })
        .field("targetGraphic", static_cast<Ref<Graphic> S::*>(&S::targetGraphic))
        .field("colors", static_cast<ColorBlock S::*>(&S::colors));
}

template <typename L>
void layoutGroupFields(TypeFields<L> fields) {
    // &HorizontalLayoutGroup::padding is a member pointer of LayoutGroup, hence the casts to L. A
    // setting added to LayoutGroup has to be added here too before data can set it, and then it
    // works for rows and columns alike.
    fields.field("padding", static_cast<RectOffset L::*>(&L::padding))
        .field("spacing", static_cast<float L::*>(&L::spacing))
        .field("childAlignment", static_cast<TextAlignment L::*>(&L::childAlignment))
        .field("childControlWidth", static_cast<bool L::*>(&L::childControlWidth))
        .field("childControlHeight", static_cast<bool L::*>(&L::childControlHeight))
        .field("childForceExpandWidth", static_cast<bool L::*>(&L::childForceExpandWidth))
        .field("childForceExpandHeight", static_cast<bool L::*>(&L::childForceExpandHeight));
}

// The strings are the names that data uses, each paired with its value. Renaming an enumerator in
// code leaves data working as long as its string stays the same, while changing a string breaks
// data written with the old one. A new enumerator has no name until it is listed here.
void addEnumerations() {
    ComponentRegistry::enumeration<RenderMode>(
        {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
         {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
         {"WorldSpace", RenderMode::WorldSpace}});
    ComponentRegistry::enumeration<ScaleMode>(
        {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    ComponentRegistry::enumeration<ScreenMatchMode>(
        {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", ScreenMatchMode::Expand},
         {"Shrink", ScreenMatchMode::Shrink}});
    ComponentRegistry::enumeration<HorizontalWrapMode>(
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    ComponentRegistry::enumeration<VerticalWrapMode>(
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    ComponentRegistry::enumeration<FitMode>({{"Unconstrained", FitMode::Unconstrained},
                                             {"MinSize", FitMode::MinSize},
                                             {"PreferredSize", FitMode::PreferredSize}});
    // A new content type needs an entry here and handling in InputField::validated and
    // InputField::append. Both test for IntegerNumber alone and treat everything else as free
    // text.
    ComponentRegistry::enumeration<ContentType>(
        {{"Standard", ContentType::Standard}, {"IntegerNumber", ContentType::IntegerNumber}});
    ComponentRegistry::enumeration<MovementType>(
        {{"Unrestricted", MovementType::Unrestricted}, {"Clamped", MovementType::Clamped}});
    ComponentRegistry::enumeration<SliderDirection>(
        {{"LeftToRight", SliderDirection::LeftToRight},
         {"RightToLeft", SliderDirection::RightToLeft},
         {"BottomToTop", SliderDirection::BottomToTop},
         {"TopToBottom", SliderDirection::TopToBottom}});
    // Also registered by the rendering module; the same names either way.
    ComponentRegistry::enumeration<TextAlignment>({{"TopLeft", TextAlignment::TopLeft},
                                                   {"Top", TextAlignment::Top},
                                                   {"TopRight", TextAlignment::TopRight},
                                                   {"Left", TextAlignment::Left},
                                                   {"Center", TextAlignment::Center},
                                                   {"Right", TextAlignment::Right},
                                                   {"BottomLeft", TextAlignment::BottomLeft},
                                                   {"Bottom", TextAlignment::Bottom},
                                                   {"BottomRight", TextAlignment::BottomRight}});
    // This enumeration belongs to the rendering namespace, but Text exposes it as its fontStyle
    // field, so its names are registered along with the UI's own.
    ComponentRegistry::enumeration<render::FontStyle>(
        {{"Normal", render::FontStyle::Normal},
         {"Bold", render::FontStyle::Bold},
         {"Italic", render::FontStyle::Italic},
         {"BoldItalic", render::FontStyle::BoldItalic}});
}

// Records are plain values that sit inside component fields and are not components themselves:
// OptionalAsset stands behind sprite, texture and font, RectOffset behind padding, and ColorBlock
// behind the colors of selectable widgets.
void addRecords() {
    ComponentRegistry::record<OptionalAsset>("UiOptionalAsset")
        .field("asset", &OptionalAsset::asset);
    // The four sides are whole numbers of canvas units and are 0 in a default RectOffset.
    // LayoutGroup converts their sums to float when it measures.
    ComponentRegistry::record<RectOffset>("RectOffset")
        .field("left", &RectOffset::left)
        .field("right", &RectOffset::right)
        .field("top", &RectOffset::top)
        .field("bottom", &RectOffset::bottom);
    ComponentRegistry::record<ColorBlock>("ColorBlock")
        .field("normalColor", &ColorBlock::normalColor)
        .field("highlightedColor", &ColorBlock::highlightedColor)
        .field("pressedColor", &ColorBlock::pressedColor)
        .field("selectedColor", &ColorBlock::selectedColor)
        .field("disabledColor", &ColorBlock::disabledColor)
        .field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void addLayoutComponents() {
    // The RectTransform values are set through its member functions and not written as bare
    // fields, so whatever the setters do also happens when data is loaded.
    ComponentRegistry::add<RectTransform>("RectTransform")
        .property<Vector2>("anchorMin", [](RectTransform& t, const Vector2& v) { t.anchorMin(v); })
        .property<Vector2>("anchorMax", [](RectTransform& t, const Vector2& v) { t.anchorMax(v); })
        .property<Vector2>("pivot", [](RectTransform& t, const Vector2& v) { t.pivot(v); })
        .property<Vector2>("anchoredPosition",
                           [](RectTransform& t, const Vector2& v) { t.anchoredPosition(v); })
        .property<Vector2>("sizeDelta", [](RectTransform& t, const Vector2& v) { t.sizeDelta(v); });
    // Most of the canvas settings are public members and are bound directly. The sorting layer is
    // given by name and handed to the setter.
    ComponentRegistry::add<Canvas>("Canvas")
        .field("renderMode", &Canvas::renderMode)
        .field("worldCamera", &Canvas::worldCamera)
        .field("planeDistance", &Canvas::planeDistance)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("sortingOrder", &Canvas::sortingOrder)
        .property<std::string>("sortingLayerName",
                               [](Canvas& c, const std::string& v) { c.sortingLayerName(v); });
    ComponentRegistry::add<CanvasScaler>("CanvasScaler")
        .field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .field("scaleFactor", &CanvasScaler::scaleFactor)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    // Has no settings; its presence is enough, since OnEnable enters it in the UiSystem.
    ComponentRegistry::add<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::add<Mask>("Mask").field("showMaskGraphic", &Mask::showMaskGraphic);
    // Rows and columns share one field list because they differ just in the direction their
    // constructors pass on. That direction is not a field: data chooses it by choosing the
    // component name.
    layoutGroupFields(ComponentRegistry::add<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
    layoutGroupFields(ComponentRegistry::add<VerticalLayoutGroup>("VerticalLayoutGroup"));
    // The sizes are private and have setters, while ignoreLayout is a public member. A size left
    // at -1 leaves the matter to the element's other components. A preferredWidth of 80 wins over
    // an Image on the same element, because LayoutElement answers with priority 1 and Image with
    // the default 0.
    ComponentRegistry::add<LayoutElement>("LayoutElement")
        .field("ignoreLayout", &LayoutElement::ignoreLayout)
        .property<float>("minWidth", [](LayoutElement& e, const float& v) { e.minWidth(v); })
        .property<float>("minHeight", [](LayoutElement& e, const float& v) { e.minHeight(v); })
        .property<float>("preferredWidth",
                         [](LayoutElement& e, const float& v) { e.preferredWidth(v); })
        .property<float>("preferredHeight",
                         [](LayoutElement& e, const float& v) { e.preferredHeight(v); })
        .property<float>("flexibleWidth",
                         [](LayoutElement& e, const float& v) { e.flexibleWidth(v); })
        .property<float>("flexibleHeight",
                         [](LayoutElement& e, const float& v) { e.flexibleHeight(v); });
    // Each axis has its own FitMode, so a fitter can follow the preferred height and leave the
    // width unconstrained.
    ComponentRegistry::add<ContentSizeFitter>("ContentSizeFitter")
        .field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .field("verticalFit", &ContentSizeFitter::verticalFit);
}

void addGraphics() {
    // The argument is evaluated first, so Image's own sprite and preserveAspect are registered
    // before graphicFields adds color, raycastTarget and material. The other graphics below follow
    // the same pattern.
    graphicFields(ComponentRegistry::add<Image>("Image")
                      .property<OptionalAsset>("sprite",
                                               [](Image& i, const OptionalAsset& a) {
                                                   // LoadOrEmpty lets Image::draw tell a sprite without
                                                   // a picture from no sprite at all. The first is
                                                   // reported once and drawn as plain colour; the
                                                   // second is drawn as plain colour without a report.
                                                   i.sprite = Sprite::LoadOrEmpty(a.asset);
                                               })
                      .field("preserveAspect", &Image::preserveAspect));
    graphicFields(ComponentRegistry::add<RawImage>("RawImage")
                      .property<OptionalAsset>("texture",
                                               [](RawImage& i, const OptionalAsset& a) {
                                                   // The name is resolved when the property is set, so
                                                   // the component holds the loaded texture and not the
                                                   // name.
                                                   i.texture = Resources::Load<Texture2D>(a.asset);
                                               })
                      .field("uvRect", &RawImage::uvRect));
    graphicFields(ComponentRegistry::add<Text>("Text")
                      .field("text", &Text::text)
                      .property<OptionalAsset>("font",
                                               [](Text& t, const OptionalAsset& a) {
                                                   // As with the texture, the font is looked up at the
                                                   // moment the property is set, and Text keeps the
                                                   // result.
                                                   t.font = Resources::Load<Font>(a.asset);
                                               })
                      .field("fontSize", &Text::fontSize)
                      .field("fontStyle", &Text::fontStyle)
                      .field("lineSpacing", &Text::lineSpacing)
                      .field("supportRichText", &Text::supportRichText)
                      .field("alignment", &Text::alignment)
                      .field("horizontalOverflow", &Text::horizontalOverflow)
                      .field("verticalOverflow", &Text::verticalOverflow)
                      .field("resizeTextForBestFit", &Text::resizeTextForBestFit)
                      .field("resizeTextMinSize", &Text::resizeTextMinSize)
                      .field("resizeTextMaxSize", &Text::resizeTextMaxSize)
                      .field("outlineColor", &Text::outlineColor)
                      .field("outlineDistance", &Text::outlineDistance));
}

// Registers the interactive components, then the two that handle input for them. Where a widget
// has a value that listeners can follow, the value is set through the variant that does not
// notify, so that loading data does not look like a user's action.
void addWidgets() {
    // A Button adds no fields of its own here and gets just the shared ones.
    selectableFields(ComponentRegistry::add<Button>("Button"));
    // graphic is Toggle's own field and is separate from the targetGraphic that selectableFields
    // adds. isOn uses the quiet setter, so handlers are not told of a change while the toggle is
    // being filled in.
    selectableFields(
        ComponentRegistry::add<Toggle>("Toggle")
            .field("graphic", &Toggle::graphic)
            .property<bool>("isOn", [](Toggle& t, const bool& v) { t.SetIsOnWithoutNotify(v); }));
    // The range and the whole-number setting are listed before value, so the settings that
    // describe the value precede it. Unlike minValue and maxValue, value goes through the setter
    // that does not notify.
    selectableFields(
        ComponentRegistry::add<Slider>("Slider")
            .field("fillRect", &Slider::fillRect)
            .field("handleRect", &Slider::handleRect)
            .field("direction", &Slider::direction)
            .property<float>("minValue", [](Slider& s, const float& v) { s.minValue(v); })
            .property<float>("maxValue", [](Slider& s, const float& v) { s.maxValue(v); })
            .property<bool>("wholeNumbers", [](Slider& s, const bool& v) { s.wholeNumbers(v); })
            .property<float>("value",
                             [](Slider& s, const float& v) { s.SetValueWithoutNotify(v); }));
    // contentType and characterLimit are listed before text because InputField checks a text
    // against the settings in force when it is set, and does not check it again when they change.
    // With a limit of 3 already in place, "abcdef" is stored as "abc"; if the limit came later,
    // all six characters would stay until the text is next set.
    selectableFields(ComponentRegistry::add<InputField>("InputField")
                         .field("textComponent", &InputField::textComponent)
                         .field("placeholder", &InputField::placeholder)
                         .field("contentType", &InputField::contentType)
                         .field("characterLimit", &InputField::characterLimit)
                         .property<std::string>("text", [](InputField& f, const std::string& v) {
                             // Skips onValueChanged but still validates the text and updates the
                             // text component and placeholder, where they are already assigned.
                             f.SetTextWithoutNotify(v);
                         }));
    // Does not pass through selectableFields, so data cannot set interactable, targetGraphic or
    // colors on it. Its settings are bound directly as fields.
    ComponentRegistry::add<ScrollRect>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    ComponentRegistry::add<EventSystem>("EventSystem")
        .field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    // Registered by name alone, with no fields to fill in.
    ComponentRegistry::add<StandaloneInputModule>("StandaloneInputModule");
}
}  // namespace

void registerModule() {
    // Images, raw images and texts load their pictures and fonts through the rendering module.
    render::registerModule();
    // Guards itself against a second registration, so registerModule needs no check of its own
    // here.
    addScreenLocator();
    // Enumerations and records come before the components whose fields use them: the layout groups
    // need TextAlignment and RectOffset, Image needs OptionalAsset, and the selectable widgets
    // need ColorBlock. Keep a new value type in one of these two steps, ahead of its users.
    addEnumerations();
    addRecords();
    addLayoutComponents();
    addGraphics();
    addWidgets();
}

}  // namespace engine::ui
