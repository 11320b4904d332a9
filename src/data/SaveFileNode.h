#pragma once

#include <memory>
#include <string>

#include "src/data/SaveDocument.h"

namespace NuvUtils::Data {

// A value of a save file as the indexer hands it out: either a member's node, or a placeholder
// for a key the document lacks. Reading a placeholder gives "", 0 or false; assigning through
// it adds the key to the document. Values are stored as text (see the typed accessors).
class SaveFileNode {
  public:
    // A member's node.
    explicit SaveFileNode(std::shared_ptr<SaveValue> value);
    // A placeholder for `key` of `document`.
    SaveFileNode(std::shared_ptr<SaveDocument> document, std::string key);

    // Whether the node stands for a key the document did not have.
    bool IsPlaceholder() const { return !value_; }

    // The text itself.
    std::string Value() const;
    void Value(const std::string& text);
    // The text as a decimal integer; 0 when it is not one.
    int AsInt() const;
    void AsInt(int value);
    // The text as a decimal number ('.' as separator); 0 when it is not one.
    float AsFloat() const;
    void AsFloat(float value);
    // "true" or "false" in any case; otherwise true exactly when the text is not empty.
    bool AsBool() const;
    void AsBool(bool value);

    // The text forms the save file stores: decimal integers, shortest round-trip floats,
    // "true" / "false".
    static std::string TextOf(int value);
    static std::string TextOf(float value);
    static std::string TextOf(bool value);
    // The reading rules, on a text.
    static int IntOf(const std::string& text);
    static float FloatOf(const std::string& text);
    static bool BoolOf(const std::string& text);

  private:
    void assign(std::string text);

    std::shared_ptr<SaveValue> value_;
    std::shared_ptr<SaveDocument> document_;
    std::string key_;
};

}  // namespace NuvUtils::Data
