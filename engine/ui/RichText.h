#pragma once

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/render/TextRasterizer.h"

namespace engine::ui {

// Text split into pieces of one look, and the links it holds.
struct RichText {
    // Span tags are 0 outside links and link index + 1 inside one.
    std::vector<render::TextSpan> spans;
    // Ids of the links in order of appearance.
    std::vector<std::string> linkIds;

    // Reads the markup of a text: <b>, <i>, <color=#RRGGBB[AA]> or <color=name>,
    // <link="ID"> (or <link=ID>) with their closing tags. Tags it does not know, and closing
    // tags with nothing open, stay in the text as written. Without `markup` the text is one
    // plain span.
    static RichText Parse(const std::string& text, render::FontStyle baseStyle, bool markup);
};

}  // namespace engine::ui
