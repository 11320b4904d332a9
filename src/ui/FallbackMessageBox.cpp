/*
 * Builds a modal dialog in code on its own overlay canvas: a scrolling message, an optional toggle
 * and a row of buttons. Create makes the object, and Show checks the buttons, sets up canvas and
 * input, builds the tree and fits the dialog to the safe area. From then on Update refits it when
 * the screen changes and LateUpdate keeps it in front. A button press goes through pressed, which
 * closes the box before running the caller's callback. The isShown and isClosing flags make
 * showing and closing happen once per box.
 */
#include "src/ui/FallbackMessageBox.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Font.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/common/Errors.h"

namespace NuvUtils::UI {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

namespace {
// The canvas space the dialog is designed in.
constexpr float kReferenceWidth = 1024;
constexpr float kReferenceHeight = 720;
// The largest signed 16-bit value; stayOnTop writes it again in every LateUpdate.
constexpr int kTopOrder = 32767;
// Starting size only, as layoutForSafeArea resizes the dialog before Show returns. The width also
// remains the basis of buttonWidthLimit.
constexpr float kDialogWidth = 900;
constexpr float kDialogHeight = 560;
constexpr float kButtonSpacing = 8;
constexpr float kMinButtonWidth = 90;
constexpr float kMaxButtonWidth = 360;

const Color kOverlayColor{0, 0, 0, 0.62f};
const Color kDialogColor{0.15f, 0.15f, 0.17f, 1};
// Almost transparent: this image gives the viewport's Mask its shape and is not itself meant to be
// seen.
const Color kViewportColor{1, 1, 1, 0.01f};
const Color kCheckColor{0.1f, 0.55f, 0.95f, 1};
const Color kButtonColor{0.25f, 0.38f, 0.55f, 1};

// Siblings are laid out and drawn in creation order, so the order of makeRect calls fixes what
// stands above or in front of what.
RectTransform& makeRect(const std::string& name, RectTransform& parent) {
    auto& go = engine::GameObject::Create(name, &parent);
    return RectTransform::Ensure(go);
}

// Anchors in the parent's opposite corners with a zero sizeDelta make the rectangle follow the
// parent's size exactly.
void stretch(RectTransform& rt) {
    rt.anchorMin({0, 0});
    rt.anchorMax({1, 1});
    rt.pivot({0.5f, 0.5f});
    rt.anchoredPosition({0, 0});
    rt.sizeDelta({0, 0});
}

engine::ui::Image& addImage(RectTransform& rt, Color color) {
    auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
    image.color = color;
    return image;
}

// Plain white text in the built-in font.
engine::ui::Text& addText(RectTransform& rt, const std::string& text, int size,
                          engine::TextAlignment alignment) {
    auto& label = rt.gameObject().AddComponent<engine::ui::Text>();
    label.font = engine::Font::GetBuiltin("LegacyRuntime.ttf");
    label.text = text;
    label.fontSize = size;
    label.alignment = alignment;
    label.color = Color::white();
    // Message and labels come from the caller, so markup-like text such as <b> is shown literally.
    label.supportRichText = false;
    label.horizontalOverflow = engine::ui::HorizontalWrapMode::Wrap;
    return label;
}

engine::ui::LayoutElement& addLayoutElement(RectTransform& rt) {
    return rt.gameObject().AddComponent<engine::ui::LayoutElement>();
}

// Length of a label as the width rule counts it: UTF-16 code units.
size_t labelLength(const std::string& utf8) {
    size_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length of the UTF-8 sequence, and the bytes after it are skipped
        // unread. This expects well-formed UTF-8; a truncated last character merely ends the loop.
        const size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Four-byte sequences lie beyond the basic plane and need a surrogate pair. So "é" (two
        // bytes) counts 1, "€" (three bytes) counts 1 and an emoji of four bytes counts 2.
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

// The widest a button may be when `count` buttons share the dialog's inner width.
float buttonWidthLimit(size_t count) {
    // The count is at least 1, because checkedButtons refuses an empty list; zero would divide by
    // zero here.
    const float n = static_cast<float>(count);
    // The 64 is the dialog's left and right padding of 32 each from buildDialog, so change both
    // together. Two buttons share 900 - 64 - 8 = 828, or 414 each, which is capped to 360; three
    // share 820 and get about 273 each.
    const float shared =
        std::max(kMinButtonWidth, kDialogWidth - 64 - kButtonSpacing * (n - 1)) / n;
    return std::min(shared, kMaxButtonWidth);
}

float buttonPreferredWidth(const std::string& label, float limit) {
    // Estimates the width from the label's length, at 9 per code unit plus 28, without measuring
    // the font. "OK" gives 46 and is raised to 90; a label of 15 letters gives 163; one of 50
    // gives 478 and is cut to the limit.
    const float wanted = std::max(kMinButtonWidth, static_cast<float>(labelLength(label)) * 9 + 28);
    return std::min(limit, wanted);
}

// Unwraps the options into plain copies, keeping their order, or throws at the first empty one.
std::vector<FallbackMessageBox::ButtonOption> checkedButtons(
    const std::vector<std::optional<FallbackMessageBox::ButtonOption>>& buttons) {
    if (buttons.empty()) {
        throw ArgumentError("Provide at least one button.", "buttons");
    }
    std::vector<FallbackMessageBox::ButtonOption> out;
    for (const auto& button : buttons) {
        if (!button) {
            throw ArgumentError("Button options cannot be null.", "buttons");
        }
        out.push_back(*button);
    }
    return out;
}
}  // namespace

FallbackMessageBox::ButtonOption::ButtonOption(std::string label,
                                               std::function<void(bool)> onPressed)
    : Label(std::move(label)), OnPressed(std::move(onPressed)) {
    // Tests the member and not the parameter, which has already been moved from. An empty
    // OnPressed is accepted, since pressed checks it before calling.
    if (Label.empty()) {
        throw ArgumentError("A button label is required.", "label");
    }
}

bool FallbackMessageBox::IsToggleOn() const {
    // False as well when Show was given no toggle text, because toggle is then never set.
    return toggle && toggle->isOn();
}

FallbackMessageBox& FallbackMessageBox::Create() {
    auto& go = engine::GameObject::Create("FallbackMessageBox");
    return go.AddComponent<FallbackMessageBox>();
}

void FallbackMessageBox::Show(const std::string& message, const std::optional<ButtonOption>& button,
                              const std::string& toggleMessage) {
    // An empty option is passed on rather than dropped, so it fails in checkedButtons with an
    // ArgumentError.
    Show(message, std::vector<std::optional<ButtonOption>>{button}, toggleMessage);
}

void FallbackMessageBox::Show(const std::string& message,
                              const std::optional<ButtonOption>& firstButton,
                              const std::optional<ButtonOption>& secondButton,
                              const std::string& toggleMessage) {
    // Both options are required here too: an empty second button is an error, not a request for a
    // single one.
    Show(message, std::vector<std::optional<ButtonOption>>{firstButton, secondButton},
         toggleMessage);
}

void FallbackMessageBox::Show(const std::string& message,
                              const std::vector<std::optional<ButtonOption>>& buttons,
                              const std::string& toggleMessage) {
    if (isShown) {
        throw InvalidOperationError("This FallbackMessageBox has already been shown.");
    }
    // Validated before anything is created, so a refused call leaves the object without a canvas
    // and Show can be called again.
    std::vector<ButtonOption> checked = checkedButtons(buttons);

    setUpCanvas();
    // Buttons and toggle get no input without an event system. An existing one is kept; a new one
    // lives on its own object, so closing the box does not remove it.
    if (!engine::ui::EventSystem::current()) {
        auto& events = engine::GameObject::Create("FallbackMessageBoxEventSystem");
        events.AddComponent<engine::ui::EventSystem>();
        events.AddComponent<engine::ui::StandaloneInputModule>();
    }
    isShown = true;
    build(message, checked, toggleMessage);
    // Must follow build, which sets dialogRect; without it the layout returns at once.
    layoutForSafeArea();
}

void FallbackMessageBox::Close() {
    if (isClosing) {
        return;
    }
    // Set before the destroy request, so further calls to Close and Update do nothing while the
    // object is still around.
    isClosing = true;
    engine::Destroy(&gameObject());
}

void FallbackMessageBox::Update() {
    if (!isShown || isClosing) {
        return;
    }
    const engine::Rect safe = engine::Screen::safeArea();
    // Exact float comparison works here because both sides come from the same integer conversion.
    const bool sameScreen = static_cast<float>(engine::Screen::width()) == lastScreenWidth &&
                            static_cast<float>(engine::Screen::height()) == lastScreenHeight;
    if (!sameScreen || !(safe == lastSafeArea)) {
        layoutForSafeArea();
    }
}

void FallbackMessageBox::LateUpdate() {
    // Done after the frame's Update calls, so a sorting layer or sibling order changed there is
    // corrected before drawing.
    stayOnTop();
}

void FallbackMessageBox::setUpCanvas() {
    auto& c = gameObject().AddComponent<engine::ui::Canvas>();
    c.renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    c.overrideSorting = true;
    c.sortingOrder = kTopOrder;
    canvas = engine::Ref<engine::ui::Canvas>(&c);

    auto& scaler = gameObject().AddComponent<engine::ui::CanvasScaler>();
    scaler.uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {kReferenceWidth, kReferenceHeight};
    scaler.screenMatchMode = engine::ui::ScreenMatchMode::MatchWidthOrHeight;
    // Zero matches the width alone, so the canvas is always 1024 units wide and its height varies:
    // a 1920x1080 screen scales by 1.875 and is 576 units high. layoutForSafeArea relies on this
    // when it computes its scale.
    scaler.matchWidthOrHeight = 0;

    gameObject().AddComponent<engine::ui::GraphicRaycaster>();
}

void FallbackMessageBox::build(const std::string& message, const std::vector<ButtonOption>& buttons,
                               const std::string& toggleMessage) {
    RectTransform& root = RectTransform::Ensure(gameObject());
    RectTransform& overlay = makeRect("Overlay", root);
    stretch(overlay);
    // Raycast target over the whole canvas: the scene below gets no pointer while it shows.
    addImage(overlay, kOverlayColor);

    // The dialog's column stacks its children in the order built: message, toggle, buttons.
    RectTransform& dialog = buildDialog(overlay);
    buildMessage(dialog, message);
    if (!toggleMessage.empty()) {
        buildToggle(dialog, toggleMessage);
    }
    buildButtons(dialog, buttons);
}

RectTransform& FallbackMessageBox::buildDialog(RectTransform& overlay) {
    RectTransform& dialog = makeRect("Dialog", overlay);
    dialog.pivot({0.5f, 0.5f});
    dialog.sizeDelta({kDialogWidth, kDialogHeight});
    addImage(dialog, kDialogColor);
    auto& column = dialog.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    column.padding = {32, 32, 28, 28};
    column.spacing = 18;
    column.childAlignment = engine::TextAlignment::Center;
    column.childControlWidth = true;
    column.childControlHeight = true;
    column.childForceExpandWidth = true;
    // Rows are not stretched; spare height goes to the message viewport, which has a flexible
    // height.
    column.childForceExpandHeight = false;
    dialogRect = engine::Ref<RectTransform>(&dialog);
    return dialog;
}

void FallbackMessageBox::buildMessage(RectTransform& dialog, const std::string& message) {
    RectTransform& viewport = makeRect("MessageViewport", dialog);
    addImage(viewport, kViewportColor);
    viewport.gameObject().AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    auto& viewportLayout = addLayoutElement(viewport);
    viewportLayout.minHeight(100);
    // The viewport takes what the fixed rows leave. In a dialog 560 high with a toggle, that is
    // 560 - 56 padding - 36 spacing - 28 - 40 = 400.
    viewportLayout.flexibleHeight(1);
    auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.movementType = engine::ui::MovementType::Clamped;

    RectTransform& content = makeRect("MessageContent", viewport);
    // Pinned to the viewport's top edge with the pivot there too, so the content grows downward as
    // the text gets longer and the first line shows first.
    content.anchorMin({0, 1});
    content.anchorMax({1, 1});
    content.pivot({0.5f, 1});
    content.anchoredPosition({0, 0});
    content.sizeDelta({0, 0});
    auto& column = content.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    column.childAlignment = engine::TextAlignment::TopLeft;
    column.childControlWidth = true;
    column.childControlHeight = true;
    column.childForceExpandWidth = true;
    column.childForceExpandHeight = false;
    // Gives the content the full height of its text; the scroll range comes from how far that
    // exceeds the viewport.
    content.gameObject().AddComponent<engine::ui::ContentSizeFitter>().verticalFit =
        engine::ui::FitMode::PreferredSize;
    scroll.viewport = engine::Ref<RectTransform>(&viewport);
    scroll.content = engine::Ref<RectTransform>(&content);

    RectTransform& text = makeRect("Message", content);
    // Overflow keeps long text from being truncated, and the viewport's mask clips it instead.
    addText(text, message, 22, engine::TextAlignment::TopLeft).verticalOverflow =
        engine::ui::VerticalWrapMode::Overflow;
}

void FallbackMessageBox::buildToggle(RectTransform& dialog, const std::string& toggleMessage) {
    RectTransform& row = makeRect("Toggle", dialog);
    auto& layout = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 8;
    layout.childAlignment = engine::TextAlignment::Left;
    layout.childControlWidth = true;
    layout.childControlHeight = true;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    addLayoutElement(row).preferredHeight(28);

    RectTransform& box = makeRect("Checkbox", row);
    auto& boxImage = addImage(box, Color::white());
    auto& boxSize = addLayoutElement(box);
    boxSize.minWidth(22);
    boxSize.minHeight(22);
    boxSize.preferredWidth(22);
    boxSize.preferredHeight(22);

    RectTransform& mark = makeRect("Checkmark", box);
    stretch(mark);
    // The mark itself draws nothing: its two strokes are the tick.
    auto& markImage = addImage(mark, Color{1, 1, 1, 0});
    markImage.raycastTarget = false;
    struct Stroke {
        const char* name;
        Vector2 position, size;
        float angle;
    };
    // Positive angles turn counter-clockwise, so the short bar leans left and the long one right,
    // and their lower ends come together near the bottom of the box.
    for (const Stroke& s : {Stroke{"CheckShortStroke", {-3, -2}, {2.5f, 8}, 45},
                            Stroke{"CheckLongStroke", {2, 1}, {2.5f, 14}, -38}}) {
        RectTransform& stroke = makeRect(s.name, mark);
        stroke.anchoredPosition(s.position);
        stroke.sizeDelta(s.size);
        stroke.localEulerAngles({0, 0, s.angle});
        addImage(stroke, kCheckColor).raycastTarget = false;
    }

    RectTransform& label = makeRect("Label", row);
    addText(label, toggleMessage, 16, engine::TextAlignment::Left);
    addLayoutElement(label).flexibleWidth(1);

    auto& check = row.gameObject().AddComponent<engine::ui::Toggle>();
    check.targetGraphic = engine::Ref<engine::ui::Graphic>(&boxImage);
    check.graphic = engine::Ref<engine::ui::Graphic>(&markImage);
    // Starts unticked without raising the toggle's change event.
    check.SetIsOnWithoutNotify(false);
    toggle = engine::Ref<engine::ui::Toggle>(&check);
}

void FallbackMessageBox::buildButtons(RectTransform& dialog,
                                      const std::vector<ButtonOption>& buttons) {
    RectTransform& row = makeRect("Buttons", dialog);
    auto& layout = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = kButtonSpacing;
    layout.childAlignment = engine::TextAlignment::Right;
    layout.childControlWidth = false;
    layout.childControlHeight = true;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    addLayoutElement(row).preferredHeight(40);

    // One limit for the whole row, worked out once from the design width; later refits leave the
    // button widths as they are.
    const float limit = buttonWidthLimit(buttons.size());
    for (const ButtonOption& option : buttons) {
        RectTransform& rt = makeRect("Button", row);
        auto& image = addImage(rt, kButtonColor);
        const float width = buttonPreferredWidth(option.Label, limit);
        auto& size = addLayoutElement(rt);
        size.minWidth(kMinButtonWidth);
        size.preferredWidth(width);
        size.preferredHeight(40);
        // The row leaves widths alone, so the button carries its own.
        rt.sizeDelta({width, 40});
        auto& button = rt.gameObject().AddComponent<engine::ui::Button>();
        button.targetGraphic = engine::Ref<engine::ui::Graphic>(&image);
        // The callback is copied into the listener because the options belong to a vector local to
        // Show, gone long before a press.
        button.onClick.add(this, [this, callback = option.OnPressed] { pressed(callback); });

        RectTransform& label = makeRect("Label", rt);
        stretch(label);
        // The label ignores the pointer, so a press on the text reaches the button's image.
        addText(label, option.Label, 16, engine::TextAlignment::Center).raycastTarget = false;
    }
}

void FallbackMessageBox::pressed(const std::function<void(bool)>& onPressed) {
    if (isClosing) {
        // Another button of this dialog was pressed first.
        return;
    }
    // Read before Close, which sets off the destruction of the toggle along with the box.
    const bool toggleOn = IsToggleOn();
    Close();
    // Runs last, so the callback finds this box already closing and may open another.
    if (onPressed) {
        onPressed(toggleOn);
    }
}

void FallbackMessageBox::layoutForSafeArea() {
    if (!dialogRect) {
        return;
    }
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const engine::Rect safe = engine::Screen::safeArea();
    lastScreenWidth = width;
    lastScreenHeight = height;
    lastSafeArea = safe;

    // Centre of the safe area as a fraction of the screen, with a floor of 1 against division by
    // zero. On a screen 2400 wide with a safe area from 120 and 2280 wide, x is (120 + 1140) /
    // 2400 = 0.525.
    const Vector2 centre{(safe.x + safe.width / 2) / std::max(width, 1.0f),
                         (safe.y + safe.height / 2) / std::max(height, 1.0f)};
    // Both anchors on one point make sizeDelta the dialog's actual size, centred there by its
    // pivot.
    dialogRect->anchorMin(centre);
    dialogRect->anchorMax(centre);
    dialogRect->anchoredPosition({0, 0});

    const float scale = std::max(width / kReferenceWidth, 0.01f);
    // Dividing by scale turns pixels into canvas units. A full 1920x1080 safe area gives 921.6 by
    // about 472; a 1080x2400 portrait screen gives 921.6 by 1866, cut to 760.
    dialogRect->sizeDelta({std::clamp(safe.width / scale * 0.9f, 240.0f, 960.0f),
                           std::clamp(safe.height / scale * 0.82f, 240.0f, 760.0f)});
}

void FallbackMessageBox::stayOnTop() {
    if (canvas) {
        const auto layers = engine::SortingLayer::layers();
        // The layer with the highest value is drawn last. The list is read again each time, so a
        // layer added later is picked up; an empty list leaves the canvas on its present layer.
        auto top = std::max_element(layers.begin(), layers.end(),
                                    [](const auto& a, const auto& b) { return a.value < b.value; });
        if (top != layers.end()) {
            canvas->sortingLayerName(top->name);
        }
        canvas->overrideSorting = true;
        canvas->sortingOrder = kTopOrder;
    }
    engine::Transform* parent = transform().parent();
    // Moves the box only when another sibling stands after it, which avoids reordering the parent
    // every frame. A root object has no parent and is skipped.
    if (parent && transform().GetSiblingIndex() != parent->childCount() - 1) {
        transform().SetAsLastSibling();
    }
}

}  // namespace NuvUtils::UI
