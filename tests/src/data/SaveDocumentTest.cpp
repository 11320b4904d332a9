/*
 * Pins down the text form of a save document and how single values turn into text and back.
 * ToString writes the document and Parse reads it, giving an empty optional for anything but one
 * whole JSON object. Values stay text whatever their JSON type was; the SaveFileNode conversions
 * make numbers or truth values of them on reading.
 */
#include "src/data/SaveDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/data/SaveFileNode.h"

namespace data_test {
namespace {

using NuvUtils::Data::SaveDocument;
using NuvUtils::Data::SaveFileNode;
using ::testing::ElementsAre;

TEST(SaveDocument, TextHasMembersInFirstInsertionOrderSeparatedByCommaSpace) {
    SaveDocument doc{{"RESOLUTION", "1920x1080"}, {"BACKGROUND_VOLUME", "0.5"}};
    doc.Set("QUALITY", "2");
    // Replacing a value keeps the key's place: RESOLUTION stays first with its new text, and only
    // QUALITY is appended.
    doc.Set("RESOLUTION", "1280x720");
    EXPECT_EQ(doc.ToString(),
              "{\"RESOLUTION\":\"1280x720\", \"BACKGROUND_VOLUME\":\"0.5\", \"QUALITY\":\"2\"}");
    EXPECT_EQ(SaveDocument().ToString(), "{}");
    EXPECT_THAT(doc.Keys(), ElementsAre("RESOLUTION", "BACKGROUND_VOLUME", "QUALITY"));
}

TEST(SaveDocument, EscapesOnlyBackslashQuoteAndTheFiveControlEscapes) {
    // Byte 1, the ă and the slash must come out unescaped. Strict JSON forbids the raw control
    // byte, so Parse has to be lenient enough to accept what ToString writes.
    std::string value = "a\\b\"c\nd\re\tf\bg\fh\x01ă/";
    SaveDocument doc{{"k\"ey", value}};
    EXPECT_EQ(doc.ToString(), "{\"k\\\"ey\":\"a\\\\b\\\"c\\nd\\re\\tf\\bg\\fh\x01ă/\"}");

    auto back = SaveDocument::Parse(doc.ToString());
    ASSERT_TRUE(back.has_value()) << "its own text form reads back, raw control character included";
    EXPECT_EQ(back->Get("k\"ey")->text, value);
}

TEST(SaveDocument, ReadsStandardJsonObjects) {
    // The second "a" replaces the value but not the position. Numbers, literals and nested objects
    // keep their source spelling, inner blanks included.
    auto doc = SaveDocument::Parse(
        " {\n \"a\" : \"x\\u0103\\/\\ud83d\\ude00\",\t\"n\": -1.5e3, \"b\": true, \"z\": null,"
        " \"o\": {\"p\": [1, {\"q\": []}]}, \"a\": \"again\"}\r\n");
    ASSERT_TRUE(doc.has_value());
    EXPECT_THAT(doc->Keys(), ElementsAre("a", "n", "b", "z", "o"));
    EXPECT_EQ(doc->Get("a")->text, "again");
    EXPECT_EQ(doc->Get("n")->text, "-1.5e3");
    EXPECT_EQ(doc->Get("b")->text, "true");
    EXPECT_EQ(doc->Get("z")->text, "null");
    EXPECT_EQ(doc->Get("o")->text, "{\"p\": [1, {\"q\": []}]}");
    // Checked apart because "again" replaced the escaped text above. The surrogate pair joins to
    // 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600, four bytes in UTF-8.
    EXPECT_EQ(SaveDocument::Parse("{\"a\":\"\\u0103\\ud83d\\ude00\"}")->Get("a")->text,
              "ă\xF0\x9F\x98\x80");
}

TEST(SaveDocument, RefusesEverythingThatIsNotOneJsonObject) {
    for (const char* bad :
         {"", "   ", "[]", "5", "\"text\"", "{", "{\"a\":}", "{\"a\" \"b\"}", "{\"a\":\"b\",}",
          "{\"a\":\"b\"} {}", "{a:\"b\"}", "{\"a\":\"\\x\"}", "{\"a\":01}", "{\"a\":tru}",
          "{\"a\":\"unterminated}", "{\"a\":[1,]}", "{\"a\":-}", "{\"a\":1.}"}) {
        EXPECT_FALSE(SaveDocument::Parse(bad).has_value()) << bad;
    }
    // Very deep nesting has to end in a refusal, not in an exhausted call stack.
    EXPECT_FALSE(SaveDocument::Parse("{\"a\":" + std::string(100000, '[')).has_value());
}

struct ReadCase {
    std::string text;
    int asInt;
    float asFloat;
    bool asBool;
};

class ReadingRules : public ::testing::TestWithParam<ReadCase> {};

// Integers need the whole text to fit, so "1e2" and "99999999999" give 0 although they read as
// floats. Only empty text and "false" in any case are false here; "0" is true.
TEST_P(ReadingRules, ParseTheTextOrFallBack) {
    EXPECT_EQ(SaveFileNode::IntOf(GetParam().text), GetParam().asInt);
    EXPECT_FLOAT_EQ(SaveFileNode::FloatOf(GetParam().text), GetParam().asFloat);
    EXPECT_EQ(SaveFileNode::BoolOf(GetParam().text), GetParam().asBool);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingRules,
    ::testing::Values(ReadCase{"12", 12, 12, true}, ReadCase{" -7 ", -7, -7, true},
                      ReadCase{"+3", 3, 3, true}, ReadCase{"0.25", 0, 0.25f, true},
                      ReadCase{"1e2", 0, 100, true}, ReadCase{"1,5", 0, 0, true},
                      ReadCase{"99999999999", 0, 99999999999.0f, true},
                      ReadCase{"TRUE", 0, 0, true}, ReadCase{"False", 0, 0, false},
                      ReadCase{"false", 0, 0, false}, ReadCase{"0", 0, 0, true},
                      ReadCase{"", 0, 0, false}, ReadCase{"abc", 0, 0, true}));

TEST(SaveFileNode, WritesDecimalTextsThatReadBackExactly) {
    EXPECT_EQ(SaveFileNode::TextOf(0.1f), "0.1");
    EXPECT_EQ(SaveFileNode::TextOf(1.0f), "1");
    EXPECT_EQ(SaveFileNode::TextOf(-42), "-42");
    EXPECT_EQ(SaveFileNode::TextOf(true), "true");
    EXPECT_EQ(SaveFileNode::TextOf(false), "false");
    // Compared with EXPECT_EQ, not the tolerant float check, because the text must restore the
    // identical float.
    for (float f : {0.3f, 1.0f / 3.0f, 123456.789f, 1e-7f, 3.4e38f}) {
        EXPECT_EQ(SaveFileNode::FloatOf(SaveFileNode::TextOf(f)), f);
    }
}

}  // namespace
}  // namespace data_test
