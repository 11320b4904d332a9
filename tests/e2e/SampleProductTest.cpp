#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "NuvRun.h"

namespace fs = std::filesystem;

namespace {

// The assembled sample product run headless on the simulated clock, with every folder it
// writes in one temporary place, so that a second run finds what the first one stored.
class SampleProduct : public ::testing::Test {
  protected:
    void SetUp() override {
        content = LocalBuiltContent(dir);
        if (content.empty()) {
            GTEST_SKIP() << "the content tools did not run in this build: no generated videos";
        }
    }

    // Runs the product from its first scene with a script; returns the run and fills trace.
    NuvRun run(const std::string& script, const std::string& name = "run") {
        std::string scriptFile = dir.write(name + ".script", script);
        std::string traceFile = dir.path + "/" + name + ".jsonl";
        setenv("NUV_DOCUMENTS_DIR", (dir.path + "/documents").c_str(), 1);
        setenv("NUV_APPDATA_DIR", (dir.path + "/appdata").c_str(), 1);
        auto result =
            NuvRun::start({"--fast", "--content", content, "--data-dir", dir.path + "/data",
                           "--script", scriptFile, "--trace", traceFile, "--screenshot-dir",
                           dir.path + "/shots", "--seconds", "300", "disable_connectivity"},
                          NuvRun::Limits::within(240));
        unsetenv("NUV_DOCUMENTS_DIR");
        unsetenv("NUV_APPDATA_DIR");
        trace.clear();
        for (const auto& line : ReadLines(traceFile)) {
            trace.push_back(nlohmann::json::parse(line));
        }
        return result;
    }

    // The movies requested in the last run, in order.
    std::vector<std::string> movies() const {
        std::vector<std::string> out;
        for (const auto& e : trace) {
            if (e.value("kind", "") == "movie") {
                out.push_back(e.value("targetMovie", ""));
            }
        }
        return out;
    }

    // The scenes loaded in the last run, in order.
    std::vector<std::string> scenes() const {
        std::vector<std::string> out;
        for (const auto& e : trace) {
            if (e.value("kind", "") == "scene" && e.value("event", "") == "loaded") {
                out.push_back(e.value("name", ""));
            }
        }
        return out;
    }

    bool logged(const std::string& part) const {
        for (const auto& e : trace) {
            if (e.value("kind", "") == "log" &&
                e.value("text", "").find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::string shot(const std::string& name) const {
        std::ifstream in(dir.path + "/shots/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempDir dir;
    std::string content;
    std::vector<nlohmann::json> trace;
};

// A scene takes input once its fade-in is over.
const std::string kSettle = "frames 45\n";
// The first run: logo, menu, the intro, the menu again, ready for input.
const std::string kFirstRunToMenu =
    "until-scene Interface 30\nuntil-scene VideoPlayer 30\n"
    "until-scene Interface 30\n" +
    kSettle;

TEST_F(SampleProduct, StartsWithTheLogoThenTheMenuAndPlaysTheIntroOnlyOnTheFirstRun) {
    auto first = run(kFirstRunToMenu + "quit\n", "first");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(movies(), (std::vector<std::string>{"logo.mp4", "intro.mp4"}));
    EXPECT_EQ(scenes(), (std::vector<std::string>{"Start", "VideoPlayer", "Interface",
                                                  "VideoPlayer", "Interface"}));

    auto second =
        run("until-scene Interface 30\nframes 240\nexpect-scene Interface\nquit\n", "second");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(movies(), (std::vector<std::string>{"logo.mp4"}));
}

TEST_F(SampleProduct, AGameButtonPlaysItsIntroThenOpensItsScene) {
    struct Case {
        std::string button, intro;
    };
    // A landed game and one that still has its placeholder scene.
    std::string script = kFirstRunToMenu;
    for (const Case& c : {Case{"cap1game2", "c1i2.mp4"}, Case{"cap2game8", "c2i8.mp4"}}) {
        script += "click-object Games/" + c.button + "\nuntil-scene VideoPlayer 30\nuntil-scene " +
                  c.button + " 30\n" + kSettle +
                  "click-object CloseButton\nuntil-scene Interface 30\n" + kSettle;
    }
    auto result = run(script + "quit\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(movies(),
              (std::vector<std::string>{"logo.mp4", "intro.mp4", "c1i2.mp4", "c2i8.mp4"}));
}

TEST_F(SampleProduct, TheChapterPlaysItsActionsFromTheSelectedElement) {
    struct Case {
        std::string element;
        std::vector<std::string> scenes;  // after the chapter screen
        std::vector<std::string> movies;  // after the logo and the intro
        std::string choice;               // pressed on the difficulty screen, if any
    };
    const std::vector<Case> cases = {
        // A lesson plays with its controls; its end plays the next game's intro in the same
        // player, whose end opens the game.
        {"part1", {"VideoPlayer", "cap1game1"}, {"cap1part1.mp4", "c1i1.mp4"}, ""},
        // The later lessons likewise, the second through the difficulty screen of its game.
        {"part2",
         {"VideoPlayer", "DifficultySelector", "VideoPlayer", "cap1game2"},
         {"cap1part2.mp4", "c1i2.mp4"},
         "Medie"},
        {"part3", {"VideoPlayer", "cap1game3"}, {"cap1part3.mp4", "c1i3.mp4"}, ""},
        // A game with two difficulties asks first, then plays the intro and the game.
        {"game2", {"DifficultySelector", "VideoPlayer", "cap1game2"}, {"c1i2.mp4"}, "Medie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        TempDir fresh;
        dir.path.swap(fresh.path);
        std::string script =
            kFirstRunToMenu + "click-object cap1\nuntil-scene Interface_Capitol 30\n" + kSettle +
            "click-object Capitol1/" + c.element + "\nframes 5\nclick-object Play\n";
        if (!c.choice.empty()) {
            script +=
                "until-scene DifficultySelector 30\n" + kSettle + "click-object " + c.choice + "\n";
        }
        script += "until-scene " + c.scenes.back() + " 60\nquit\n";
        auto result = run(script);
        dir.path.swap(fresh.path);
        ASSERT_EQ(result.exitCode, 0) << result.output;
        auto loaded = scenes();
        auto from = std::find(loaded.begin(), loaded.end(), "Interface_Capitol");
        ASSERT_NE(from, loaded.end());
        EXPECT_EQ(std::vector<std::string>(from + 1, loaded.end()), c.scenes);
        auto played = movies();
        ASSERT_GE(played.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(played.begin() + 2, played.end()), c.movies);
    }
}

TEST_F(SampleProduct, ChangedSettingsAreFoundAgainInTheNextRun) {
    const std::string open = "click-object Settings\nframes 40\n";
    auto first = run(kFirstRunToMenu + open + "screenshot before.png\n" +
                         "click-object SettingsCanvas/Panel/Rows/Quality/Left\nframes 5\n" +
                         "click-object SettingsCanvas/Panel/Apply\nframes 40\n" + open +
                         "screenshot changed.png\nframes 1\nquit\n",
                     "first");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto second = run(
        "until-scene Interface 30\n" + kSettle + open + "screenshot again.png\nframes 1\nquit\n",
        "second");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_FALSE(shot("again.png").empty());
    EXPECT_NE(shot("before.png"), shot("changed.png")) << "the change did not show";
    EXPECT_EQ(shot("again.png"), shot("changed.png")) << "the second run lost the change";
}

TEST_F(SampleProduct, TheMagazineOpensAndTurnsAPage) {
    auto result = run(kFirstRunToMenu + "click-object Revista1\nuntil-scene Revista1 30\n" +
                      kSettle + "click-object Canvas/Next\nframes 60\nquit\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(logged("Loading:2"));
    EXPECT_TRUE(logged("Loading:4")) << "no page turn";
}

// Missing items of a damaged content folder are named in the log; the menu still works.
TEST_F(SampleProduct, MissingPicturesSoundsVideosAndScenesLeaveTheMenuUsable) {
    for (const char* item : {"resources/sprites/menu/cap1game3.png", "streaming/c1i3.mp4",
                             "resources/Songs/cap1.wav", "scenes/cap1game4.json"}) {
        ASSERT_TRUE(fs::remove(fs::path(content) / item)) << item;
    }
    auto result = run(kFirstRunToMenu + "click-object Games/cap1game4\nframes 60\n" +
                      "expect-scene Interface\nclick-object Games/cap1game3\n" +
                      "until-scene cap1game3 60\n" + kSettle +
                      "click-object CloseButton\nuntil-scene Interface 30\n" + kSettle +
                      "click-object Songs\nuntil-scene Songs 30\n" + kSettle + "quit\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    for (const char* name : {"menu/cap1game3", "c1i3.mp4", "Songs/cap1", "cap1game4"}) {
        EXPECT_TRUE(logged(name)) << name << " is not named in the log";
    }
}

}  // namespace
