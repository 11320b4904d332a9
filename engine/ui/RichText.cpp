/*
 * Splits marked-up text into spans of one style, colour and link in a single pass from left to
 * right. Plain characters collect in a pending buffer. A recognised tag first flushes that buffer
 * with the state in force so far and then changes the state, so each span keeps the look its
 * characters were read under.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <map>
#include <optional>

namespace engine::ui {

namespace {
std::optional<Color> parseColor(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value[0] == '#') {
        std::string hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Checked up front because std::stoi throws on text that does not start with a digit and
        // quietly stops at a bad second one.
        for (char ch : hex) {
            if (!std::isxdigit(static_cast<unsigned char>(ch))) {
                return std::nullopt;
            }
        }
        auto byte = [&](size_t i) {
            return static_cast<float>(std::stoi(hex.substr(i, 2), nullptr, 16)) / 255.0f;
        };
        // #FF8000 gives red 1, green 128 / 255 (about 0.5), blue 0 and, lacking a fourth pair,
        // full alpha.
        return Color{byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f};
    }
    static const std::map<std::string, Color> names = {
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},        {"orange", {1, 0.65f, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
    // The lookup is case-sensitive: "red" is found, "Red" is not, and its tag then stays in the
    // text.
    auto it = names.find(value);
    if (it == names.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Counters let equal tags nest: in <b><b>x</b>y</b> the y is still bold. Colours and links are
// stacks, so a closing tag brings back the outer one. The kinds are independent and may overlap,
// as in <b><i>x</b>y</i>.
struct State {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<int> links;  // link indexes, innermost last
};
}  // namespace

RichText RichText::Parse(const std::string& text, render::FontStyle baseStyle, bool markup) {
    RichText out;
    if (!markup) {
        // Gives one span even for empty text, whereas the markup path gives none.
        out.spans.push_back({text, std::nullopt, baseStyle, 0});
        return out;
    }
    State state;
    std::string pending;
    auto currentStyle = [&] {
        // Markup adds to the base style and cannot take away from it, so closing a tag leaves a
        // bold base bold.
        int bits = static_cast<int>(baseStyle);
        if (state.bold > 0) {
            bits |= static_cast<int>(render::FontStyle::Bold);
        }
        if (state.italic > 0) {
            bits |= static_cast<int>(render::FontStyle::Italic);
        }
        return static_cast<render::FontStyle>(bits);
    };
    auto flush = [&] {
        // Adjacent tags leave nothing between them, and an empty span is not stored.
        if (pending.empty()) {
            return;
        }
        std::optional<Color> color;
        if (!state.colors.empty()) {
            color = state.colors.back();
        }
        // Shifted by one because 0 means no link: the first link has index 0 and tag 1.
        int tag = state.links.empty() ? 0 : state.links.back() + 1;
        out.spans.push_back({pending, color, currentStyle(), tag});
        pending.clear();
    };
    // Applies a tag; false when it is not one this markup knows (it then stays as text).
    auto apply = [&](const std::string& tag) {
        std::string name = tag, value;
        if (auto eq = tag.find('='); eq != std::string::npos) {
            name = tag.substr(0, eq);
            value = tag.substr(eq + 1);
        }
        if (name == "b" && value.empty()) {
            flush();
            ++state.bold;
        } else if (name == "/b" && state.bold > 0) {
            flush();
            --state.bold;
        } else if (name == "i" && value.empty()) {
            flush();
            ++state.italic;
        } else if (name == "/i" && state.italic > 0) {
            flush();
            // An unreadable colour fails here, before anything is flushed or pushed, so its
            // closing tag is not matched to it either.
            --state.italic;
        } else if (name == "color" && parseColor(value)) {
            flush();
            state.colors.push_back(*parseColor(value));
        } else if (name == "/color" && !state.colors.empty()) {
            flush();
            state.colors.pop_back();
        } else if (name == "link" && !value.empty()) {
            flush();
            // The index is the size before the id is added, so it must be taken first.
            state.links.push_back(static_cast<int>(out.linkIds.size()));
            out.linkIds.push_back(unquote(value));
        } else if (name == "/link" && !state.links.empty()) {
            flush();
            state.links.pop_back();
        } else {
            return false;
        }
        return true;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string::npos && apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // After an unknown tag just the '<' is copied and reading goes on behind it, so in "<x<b>"
        // the <b> still works.
        pending += text[i];
        ++i;
    }
    flush();
    return out;
}

}  // namespace engine::ui
