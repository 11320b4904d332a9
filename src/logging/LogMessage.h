#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace NuvUtils::Common::Logging {

// The message of a log call: any value, kept as its text form, or none (written as "null").
class LogMessage {
  public:
    // No message.
    LogMessage() = default;
    LogMessage(std::nullptr_t) {}
    LogMessage(std::nullopt_t) {}
    LogMessage(const std::string& text) : text_(text) {}
    LogMessage(std::string&& text) : text_(std::move(text)) {}
    LogMessage(std::string_view text) : text_(std::string(text)) {}
    // A null pointer counts as no message.
    LogMessage(const char* text) {
        if (text) {
            text_ = text;
        }
    }
    LogMessage(bool value) : text_(value ? "true" : "false") {}
    // Any other value with a stream output is written through it.
    template <typename T>
    requires(!std::is_same_v<std::decay_t<T>, bool> &&
             !std::is_convertible_v<const T&, std::string_view> &&
             requires(std::ostream & os, const T& v) { os << v; }) LogMessage(const T& value) {
        std::ostringstream out;
        out << value;
        text_ = out.str();
    }

    // Whether there is a message at all.
    bool hasValue() const { return text_.has_value(); }
    // The message's text form, or "null" when there is none.
    std::string text() const { return text_ ? *text_ : std::string("null"); }
    // The same without a copy, valid while the message lives.
    std::string_view textView() const {
        return text_ ? std::string_view(*text_) : std::string_view("null");
    }

  private:
    std::optional<std::string> text_;
};

}  // namespace NuvUtils::Common::Logging
