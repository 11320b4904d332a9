#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace NuvUtils::Data {

// The text of one member of a save-file document. Shared, so that a default value handed out
// by a save file sits in the default document and in the current one as the same node.
struct SaveValue {
    std::string text;
};

// A flat JSON object whose members keep the order in which they were first added. It reads
// standard JSON objects (and also raw control characters inside strings, which its own text
// form leaves unescaped) and writes the save-file text form: every value as a string, members
// separated by ", ", no other white space.
class SaveDocument {
  public:
    SaveDocument() = default;
    // Members from (key, text) pairs, in order.
    SaveDocument(std::initializer_list<std::pair<std::string, std::string>> members);

    // The members of a JSON object text; none when the text is not one. Values that are not
    // strings keep their JSON text.
    static std::optional<SaveDocument> Parse(std::string_view text);
    // The document text: {"key":"value", "key2":"value2"}.
    std::string ToString() const;

    bool Has(const std::string& key) const;
    // The member's node, or null.
    std::shared_ptr<SaveValue> Get(const std::string& key) const;
    // Replaces the member's node, or appends the member.
    void Set(const std::string& key, std::shared_ptr<SaveValue> value);
    void Set(const std::string& key, std::string text);
    // Keys in document order.
    std::vector<std::string> Keys() const;
    size_t size() const { return members_.size(); }

    // Writes `text` with the save file's escapes (backslash, quote, \n, \r, \t, \b, \f).
    static void AppendEscaped(std::string& out, std::string_view text);

  private:
    std::vector<std::pair<std::string, std::shared_ptr<SaveValue>>> members_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace NuvUtils::Data
