/*
 * Turns JSON text into an ordered key/value document and back. Parse runs a recursive-descent
 * Parser over the text in one pass, and each outermost member goes through Set as soon as it is
 * read; nested objects and arrays are only checked, and their raw text becomes the member's value.
 * Set keeps the member list and the key index in step, so that Get is a hash lookup while ToString
 * and Keys follow the order of the list. ToString quotes every value, so a number that was read
 * comes back as a string.
 */
#include "src/data/SaveDocument.h"

#include <cstdint>

namespace NuvUtils::Data {
namespace {
// Bounds the recursion through object() and array(), so that deeply nested text fails to parse and
// does not exhaust the stack. The outermost object has depth 0, so up to 256 further levels are
// accepted inside it.
constexpr int kMaxDepth = 256;

// Reads one JSON object. Strict JSON except that raw control characters are accepted inside
// strings.
class Parser {
  public:
    // Keeps only a view, so the text must outlive the parser.
    explicit Parser(std::string_view text) : s_(text) {}

    // Only white space may follow the object: {} x fails at the x. On failure `out` may already
    // hold the members read so far; Parse drops them.
    bool document(SaveDocument& out) {
        skipSpace();
        if (!object(&out, 0)) {
            return false;
        }
        skipSpace();
        return pos_ == s_.size();
    }

  private:
    // A null `out` means that the object is nested: it is checked and stepped over, and no member
    // is stored.
    bool object(SaveDocument* out, int depth) {
        if (depth > kMaxDepth || !take('{')) {
            return false;
        }
        skipSpace();
        // Only an empty object may close here. After a comma the loop insists on another key, so
        // {"a":1,} is refused.
        if (take('}')) {
            return true;
        }
        for (;;) {
            skipSpace();
            std::string key;
            if (!string(&key)) {
                return false;
            }
            skipSpace();
            if (!take(':')) {
                return false;
            }
            skipSpace();
            std::string text;
            if (!value(out ? &text : nullptr, depth)) {
                return false;
            }
            if (out) {
                // A repeated key keeps its first place and takes the last value:
                // {"a":"1","b":"2","a":"3"} gives a = 3, then b = 2.
                out->Set(key, std::move(text));
            }
            skipSpace();
            if (take('}')) {
                return true;
            }
            if (!take(',')) {
                return false;
            }
        }
    }

    bool array(int depth) {
        if (depth > kMaxDepth || !take('[')) {
            return false;
        }
        skipSpace();
        if (take(']')) {
            return true;
        }
        for (;;) {
            skipSpace();
            if (!value(nullptr, depth)) {
                return false;
            }
            skipSpace();
            if (take(']')) {
                return true;
            }
            if (!take(',')) {
                return false;
            }
        }
    }

    // A member value: strings give their text, anything else its JSON text.
    bool value(std::string* text, int depth) {
        if (pos_ >= s_.size()) {
            return false;
        }
        size_t start = pos_;
        bool ok = false;
        char c = s_[pos_];
        if (c == '"') {
            // Returns early because string() has already written the unescaped text; the slice
            // below would bring the quotes and escapes back.
            return string(text);
        } else if (c == '{') {
            ok = object(nullptr, depth + 1);
        } else if (c == '[') {
            ok = array(depth + 1);
        } else if (c == 't') {
            ok = literal("true");
        } else if (c == 'f') {
            ok = literal("false");
        } else if (c == 'n') {
            ok = literal("null");
        } else {
            ok = number();
        }
        // The slice is the source text unchanged, inner spaces included: for {"a": [1, 2]} the
        // member a becomes [1, 2].
        if (ok && text) {
            *text = std::string(s_.substr(start, pos_ - start));
        }
        return ok;
    }

    // Appends the unescaped text to `out`, which the callers pass in empty; a null `out` only
    // steps over the string. Text that ends before the closing quote fails.
    bool string(std::string* out) {
        if (!take('"')) {
            return false;
        }
        while (pos_ < s_.size()) {
            char c = s_[pos_++];
            if (c == '"') {
                return true;
            }
            if (c != '\\') {
                if (out) {
                    *out += c;
                }
                continue;
            }
            if (pos_ >= s_.size()) {
                return false;
            }
            char e = s_[pos_++];
            char plain = 0;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    plain = e;
                    break;
                case 'b':
                    plain = '\b';
                    break;
                case 'f':
                    plain = '\f';
                    break;
                case 'n':
                    plain = '\n';
                    break;
                case 'r':
                    plain = '\r';
                    break;
                case 't':
                    plain = '\t';
                    break;
                case 'u': {
                    uint32_t code = 0;
                    if (!hex4(code)) {
                        return false;
                    }
                    if (code >= 0xD800 && code <= 0xDBFF && s_.substr(pos_, 2) == "\\u") {
                        size_t save = pos_;
                        pos_ += 2;
                        uint32_t low = 0;
                        if (hex4(low) && low >= 0xDC00 && low <= 0xDFFF) {
                            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        } else {
                            pos_ = save;
                        }
                    }
                    if (code >= 0xD800 && code <= 0xDFFF) {
                        code = 0xFFFD;  // a lone surrogate has no UTF-8 form
                    }
                    if (out) {
                        appendUtf8(*out, code);
                    }
                    continue;
                }
                default:
                    return false;
            }
            if (out) {
                *out += plain;
            }
        }
        return false;
    }

    bool number() {
        size_t start = pos_;
        take('-');
        // A leading 0 must stand alone. For 012 this takes the 0, and the caller then fails on the
        // 1, where it expects a comma or a closing bracket.
        if (take('0')) {
        } else if (!digits()) {
            return false;
        }
        // digits() wants at least one digit, so 1. is refused here and 1e below.
        if (take('.') && !digits()) {
            return false;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (!take('+')) {
                take('-');
            }
            if (!digits()) {
                return false;
            }
        }
        return pos_ > start;
    }

    bool digits() {
        size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            ++pos_;
        }
        return pos_ > start;
    }

    // Reads exactly four hex digits in either case. It may have moved pos_ when it fails, so a
    // caller that goes on must restore it.
    bool hex4(uint32_t& code) {
        if (pos_ + 4 > s_.size()) {
            return false;
        }
        code = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s_[pos_++];
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= static_cast<uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= static_cast<uint32_t>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }

    // The lead byte takes the top bits and each following byte six more: U+20AC gives E2 82 AC.
    static void appendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Matches a prefix only; for truely the caller fails on the letters left over.
    bool literal(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) {
            return false;
        }
        pos_ += word.size();
        return true;
    }
    // Moves on only when `c` is next, so after a failed take another form can be tried at the same
    // position.
    bool take(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void skipSpace() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) {
            ++pos_;
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
};
}  // namespace

SaveDocument::SaveDocument(std::initializer_list<std::pair<std::string, std::string>> members) {
    for (const auto& [key, text] : members) {
        Set(key, text);
    }
}

std::optional<SaveDocument> SaveDocument::Parse(std::string_view text) {
    SaveDocument doc;
    Parser parser(text);
    if (!parser.document(doc)) {
        return std::nullopt;
    }
    return doc;
}

void SaveDocument::AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                out += c;
        }
    }
}

// Dereferences every node, so Set must not be given a null one. An empty document gives {}.
std::string SaveDocument::ToString() const {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : members_) {
        if (!first) {
            out += ", ";
        }
        first = false;
        out += '"';
        AppendEscaped(out, key);
        out += "\":\"";
        AppendEscaped(out, value->text);
        out += '"';
    }
    out += '}';
    return out;
}

bool SaveDocument::Has(const std::string& key) const {
    return index_.contains(key);
}

// Hands out the node itself, so a change to its text shows in each document that shares it.
std::shared_ptr<SaveValue> SaveDocument::Get(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : members_[it->second].second;
}

// Members are never removed, which keeps the positions in index_ valid; a removal would have to
// renumber them.
void SaveDocument::Set(const std::string& key, std::shared_ptr<SaveValue> value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
        members_[it->second].second = std::move(value);
        return;
    }
    // The size before the append is the position the new member gets, so the index entry has to be
    // made first.
    index_.emplace(key, members_.size());
    members_.emplace_back(key, std::move(value));
}

// Makes a new node instead of editing the old one, so another document sharing the old node keeps
// its text.
void SaveDocument::Set(const std::string& key, std::string text) {
    Set(key, std::make_shared<SaveValue>(SaveValue{std::move(text)}));
}

std::vector<std::string> SaveDocument::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(members_.size());
    for (const auto& member : members_) {
        keys.push_back(member.first);
    }
    return keys;
}

}  // namespace NuvUtils::Data
