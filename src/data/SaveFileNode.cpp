/*
 * Converts the text of one save value to an int, float or bool and back. The typed getters fetch
 * the text through Value() and hand it to IntOf, FloatOf or BoolOf; the setters format with TextOf
 * and end in assign, the one place that changes the stored text or creates a missing member.
 * Floats go through to_chars and from_chars, which ignore the locale, so the separator stays '.'
 * on every system.
 */
#include "src/data/SaveFileNode.h"

#include <charconv>
#include <string_view>

namespace NuvUtils::Data {
namespace {
std::string_view trimmed(const std::string& text) {
    std::string_view s(text);
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && space(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// from_chars takes no leading '+'.
std::string_view withoutPlus(std::string_view s) {
    // A '+' before a '-' stays, so "+-5" fails to parse and reads as 0 instead of -5.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') {
        s.remove_prefix(1);
    }
    return s;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Only a is folded, so b must be passed in lower case.
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) {
            return false;
        }
    }
    return true;
}
}  // namespace

SaveFileNode::SaveFileNode(std::shared_ptr<SaveValue> value) : value_(std::move(value)) {}

SaveFileNode::SaveFileNode(std::shared_ptr<SaveDocument> document, std::string key)
    : document_(std::move(document)), key_(std::move(key)) {}

std::string SaveFileNode::Value() const {
    return value_ ? value_->text : std::string();
}
void SaveFileNode::Value(const std::string& text) {
    assign(text);
}
int SaveFileNode::AsInt() const {
    return IntOf(Value());
}
void SaveFileNode::AsInt(int value) {
    assign(TextOf(value));
}
float SaveFileNode::AsFloat() const {
    return FloatOf(Value());
}
void SaveFileNode::AsFloat(float value) {
    assign(TextOf(value));
}
bool SaveFileNode::AsBool() const {
    return BoolOf(Value());
}
void SaveFileNode::AsBool(bool value) {
    assign(TextOf(value));
}

void SaveFileNode::assign(std::string text) {
    // An existing value is changed in place, so whoever else holds this SaveValue sees the new
    // text too.
    if (value_) {
        value_->text = std::move(text);
        return;
    }
    // The first assignment creates the member; the placeholder then stands for it.
    value_ = std::make_shared<SaveValue>(SaveValue{std::move(text)});
    if (document_) {
        document_->Set(key_, value_);
    }
}

std::string SaveFileNode::TextOf(int value) {
    return std::to_string(value);
}

std::string SaveFileNode::TextOf(float value) {
    char buffer[64];
    // The shortest form of a float is far below 64 characters, so result.ec needs no check; 0.1f
    // gives "0.1".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string SaveFileNode::TextOf(bool value) {
    return value ? "true" : "false";
}

int SaveFileNode::IntOf(const std::string& text) {
    std::string_view s = withoutPlus(trimmed(text));
    int value = 0;
    auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be consumed: "12abc" and "2.5" give 0, not 12 or 2. A number outside the
    // range of int sets result.ec and also gives 0.
    return (result.ec == std::errc() && result.ptr == s.data() + s.size() && !s.empty()) ? value
                                                                                         : 0;
}

float SaveFileNode::FloatOf(const std::string& text) {
    std::string_view s = withoutPlus(trimmed(text));
    float value = 0;
    auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    return (result.ec == std::errc() && result.ptr == s.data() + s.size() && !s.empty()) ? value
                                                                                         : 0.0f;
}

bool SaveFileNode::BoolOf(const std::string& text) {
    std::string_view s = trimmed(text);
    if (equalsIgnoringCase(s, "true")) {
        return true;
    }
    if (equalsIgnoringCase(s, "false")) {
        return false;
    }
    // This tests the untrimmed text, so "0" and a lone space both count as true.
    return !text.empty();
}

}  // namespace NuvUtils::Data
