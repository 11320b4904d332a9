#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"

namespace engine {
class Camera;
class Font;
}  // namespace engine

namespace engine::ui {

// What a text does with lines wider than its rectangle.
enum class HorizontalWrapMode { Wrap, Overflow };
// What a text does with lines below its rectangle.
enum class VerticalWrapMode { Truncate, Overflow };

// Text laid out in the element's rectangle: wrapped to its width (or running past it),
// aligned in it by `alignment`, and cut to whole lines that fit (or running past it). Sizes
// are canvas units; the text is drawn at the size it has on screen so it stays sharp. With
// rich text on, <b>, <i>, <color=...> and <link="ID"> mark pieces of it (see RichText), and
// `linkAt` finds the link under a screen point.
class Text : public Graphic, public ILayoutElement {
  public:
    Text() = default;
    Text(const Text&) = default;

    std::string text;
    // Null: drawn with the default font, reported once.
    std::shared_ptr<Font> font;
    int fontSize = 14;
    render::FontStyle fontStyle = render::FontStyle::Normal;
    // Multiplies the distance between baselines.
    float lineSpacing = 1;
    bool supportRichText = true;
    TextAlignment alignment = TextAlignment::TopLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Chooses the largest size between the two limits at which the text fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // An outline behind the glyphs, `outlineDistance` canvas units wide (0: none), in
    // `outlineColor`; it fades with the text.
    Color outlineColor = Color::black();
    float outlineDistance = 0;

    // The size the text is drawn at: `fontSize`, or the size best fit chose (the smallest
    // limit when nothing fits).
    int bestFitSize() const;
    // Ids of the text's links in order.
    std::vector<std::string> linkIds() const;
    // Id of the link drawn under a screen point; none when no link is there. `camera`, when
    // given, reads the point for canvases that are not overlays; otherwise the canvas's own
    // camera does.
    std::optional<std::string> linkAt(Vector2 screenPoint, const Camera* camera = nullptr) const;

    // Text wants the width of its longest line and the height of its lines wrapped to the
    // current width.
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;

    void draw(render::DrawContext& context, const render::Affine2D& toScreen,
              float inheritedAlpha) const override;

  private:
    // The text as laid out for one screen scale, with where it sits in the rectangle.
    struct Placed {
        const render::TextLayout* layout = nullptr;
        render::Affine2D layoutToScreen;
        // Layout pixels per canvas unit.
        float pixelsPerUnit = 1;
        // Lines that are shown and their height in layout pixels.
        int visibleLines = 0;
        float visibleHeight = 0;
    };
    Placed place(const render::Affine2D& toScreen) const;
    const RichText& rich() const;
    std::shared_ptr<Font> fontOrDefault() const;
    // Layout at `pixelsPerUnit` layout pixels per canvas unit and a font size, wrapped to
    // `width` canvas units (0: no box). Slots 0 and 1 measure, slot 2 draws.
    const render::TextLayout& layoutAt(float pixelsPerUnit, int size, float width, bool wrap,
                                       int slot) const;

    struct LayoutCache {
        std::string text;
        std::shared_ptr<Font> font;
        float pixelSize = -1, maxWidth = -1, lineSpacing = 0;
        bool wrap = false, richText = false;
        TextAlignment alignment = TextAlignment::TopLeft;
        render::FontStyle style = render::FontStyle::Normal;
        render::TextLayout layout;
    };
    struct RichCache {
        std::string text;
        render::FontStyle style = render::FontStyle::Normal;
        bool markup = false;
        bool valid = false;
        RichText parsed;
    };
    struct FitCache {
        bool valid = false;
        std::string text;
        std::shared_ptr<Font> font;
        float width = -1, height = -1, lineSpacing = 0;
        int minSize = 0, maxSize = 0;
        render::FontStyle style = render::FontStyle::Normal;
        bool wrap = false, richText = false;
        int result = 0;
    };
    mutable LayoutCache cache_[3];
    mutable RichCache rich_;
    mutable FitCache fit_;
};

}  // namespace engine::ui
