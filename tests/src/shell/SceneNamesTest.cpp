/*
 * Pins down the text formats that tie chapter and game numbers to scene names and video file
 * names. Scene names are built and parsed back by one handler, while VideoNames builds file names
 * and has two rules of its own for reading numbers out of a scene name. Those two rules disagree
 * on numbers of two digits, and names that do not fit raise FormatError.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "src/common/Errors.h"
#include "src/shell/DefaultSceneNameHandler.h"
#include "src/shell/VideoNames.h"

namespace {

using NuvUtils::DefaultSceneNameHandler;
using NuvUtils::FormatError;
using NuvUtils::VideoNames;

TEST(DefaultSceneNameHandler, ConstructsAndParsesGameSceneNames) {
    struct Case {
        int cap, game;
        const char* name;
    };
    const Case cases[] = {
        {2, 3, "cap2game3"}, {1, 12, "cap1game12"}, {10, 3, "cap10game3"}, {0, 0, "cap0game0"}};
    DefaultSceneNameHandler handler;
    // Each pair is checked in both directions, so building and parsing must stay exact inverses.
    for (const Case& c : cases) {
        EXPECT_EQ(handler.contruct(c.cap, c.game), c.name);
        EXPECT_EQ(handler.parse(c.name), (std::array<int, 2>{c.cap, c.game})) << c.name;
    }
}

TEST(DefaultSceneNameHandler, ParseRejectsNamesThatAreNotGameScenes) {
    DefaultSceneNameHandler handler;
    // The whole name has to match: a second "game" part or a space before the digits is refused.
    // The last number does not fit a 32-bit int and must raise the same error instead of wrapping.
    for (const char* name : {"Interface", "cap1", "capXgame2", "cap1gameY", "cap1game", "game2",
                             "cap1game2game3", "cap1game 2", "cap1game99999999999"}) {
        EXPECT_THROW(handler.parse(name), FormatError) << name;
    }
}

TEST(VideoNames, FileNamesOfTheGameVideos) {
    // The flag selects the letter before the extension: true gives "g", false gives "b".
    EXPECT_EQ(VideoNames::gameOutro(1, 2, true), "c1o2g.mp4");
    EXPECT_EQ(VideoNames::gameOutro(1, 2, false), "c1o2b.mp4");
    EXPECT_EQ(VideoNames::gameIntro(1, 2), "c1i2.mp4");
    EXPECT_EQ(VideoNames::gameIntro(10, 12), "c10i12.mp4");
    EXPECT_EQ(VideoNames::lesson("cap1part2"), "cap1part2.mp4");
    EXPECT_STREQ(VideoNames::LOGO, "logo.mp4");
    EXPECT_STREQ(VideoNames::INTRO, "intro.mp4");
}

TEST(VideoNames, GenericRuleReadsTheWholeGameNumber) {
    EXPECT_EQ(VideoNames::gameNumberOf("cap1game2"), 2);
    EXPECT_EQ(VideoNames::gameNumberOf("cap1game12"), 12);
    // The number after "game" counts; the chapter part may be malformed.
    EXPECT_EQ(VideoNames::gameNumberOf("cap3capgame7"), 7);
    EXPECT_THROW(VideoNames::gameNumberOf("Interface"), FormatError);
    EXPECT_THROW(VideoNames::gameNumberOf("cap1gamex"), FormatError);
}

// "cap1game12" holds the digits 1, 1, 2, so the result is chapter 1, game 1 and the 2 is dropped.
TEST(VideoNames, EditionRuleReadsOnlyTheFirstTwoDigits) {
    struct Case {
        const char* name;
        int chapter, game;
    };
    const Case cases[] = {{"cap1game2", 1, 2}, {"cap1game12", 1, 1}, {"cap3game9", 3, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(VideoNames::singleDigitNumbersOf(c.name), (std::array<int, 2>{c.chapter, c.game}))
            << c.name;
    }
    // These names hold fewer than two digits, so no pair can be formed.
    for (const char* name : {"cap1", "Interface", "capxgame2"}) {
        EXPECT_THROW(VideoNames::singleDigitNumbersOf(name), FormatError) << name;
    }
}

}  // namespace
