#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "NuvRun.h"

namespace {

std::vector<std::string> baseArgs(const TempDir& dir) {
    return {"--fast", "--content", LocalContent(dir), "--data-dir", dir.path + "/data"};
}

TEST(CommandLine, HelpListsOptionsAndScriptLanguage) {
    auto run = NuvRun::start({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* word : {"--headless", "--script", "--trace", "until-scene", "expect-log",
                             "disable_connectivity"}) {
        EXPECT_NE(run.output.find(word), std::string::npos) << word;
    }
}

TEST(CommandLine, BadArgumentsExitWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--frames"}, "--frames needs a value"},
        {{"--seconds", "soon"}, "--seconds takes a non-negative number, not 'soon'"},
        {{"--window", "big"}, "--window takes WIDTHxHEIGHT"},
    };
    for (const auto& c : cases) {
        auto run = NuvRun::start(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(CommandLine, ScriptExpectationsDecideTheExitCode) {
    TempDir dir;
    auto good = dir.write("good.txt", "frames 2\nexpect-scene Start\nquit\n");
    auto bad = dir.write("bad.txt", "frames 2\nexpect-scene Elsewhere\n");
    auto args = baseArgs(dir);
    args.insert(args.end(), {"--frames", "100", "--script"});
    auto goodArgs = args;
    goodArgs.push_back(good);
    EXPECT_EQ(NuvRun::start(goodArgs).exitCode, 0);
    auto badArgs = args;
    badArgs.push_back(bad);
    auto run = NuvRun::start(badArgs);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("active scene is 'Start'"), std::string::npos) << run.output;
}

TEST(CommandLine, TraceHasSceneLoadsAndLogLinesWithTimeAndFrame) {
    TempDir dir;
    auto args = baseArgs(dir);
    std::string trace = dir.path + "/trace.jsonl";
    args.insert(args.end(), {"--frames", "3", "--trace", trace, "--scene", "Missing"});
    NuvRun::start(args);
    auto lines = ReadLines(trace);
    ASSERT_FALSE(lines.empty());
    bool sawError = false;
    for (const auto& l : lines) {
        auto j = nlohmann::json::parse(l);
        EXPECT_TRUE(j.contains("t") && j.contains("frame") && j.contains("kind")) << l;
        if (j["kind"] == "log" && j["level"] == "error") {
            sawError = j["text"] == "Scene 'Missing' couldn't be loaded because it is not registered";
        }
    }
    EXPECT_TRUE(sawError);
}

}  // namespace

namespace {
TEST(CommandLine, ScreenshotsGoToTheScreenshotFolder) {
    TempDir dir;
    auto script = dir.write("shots.txt", "frames 2\nscreenshot early.png\nframes 2\nquit\n");
    auto args = baseArgs(dir);
    std::string shots = dir.path + "/shots";
    args.insert(args.end(), {"--frames", "50", "--script", script, "--screenshot-dir", shots});
    auto run = NuvRun::start(args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"early.png", "final.png"}) {
        std::ifstream png(shots + "/" + name, std::ios::binary);
        char magic[4] = {};
        png.read(magic, 4);
        EXPECT_EQ(std::string(magic + 1, 3), "PNG") << name;
    }
}
}  // namespace

namespace {
TEST(Startup, FirstSceneRequestsTheLogoAndAsksForThePlayerScene) {
    TempDir dir;
    auto args = baseArgs(dir);
    std::string trace = dir.path + "/trace.jsonl";
    auto script = dir.write("start.txt", "wait 1\nexpect-log Client has right version.\nquit\n");
    args.insert(args.end(), {"--seconds", "10", "--trace", trace, "--script", script});
    setenv("NUV_DOCUMENTS_DIR", (dir.path + "/documents").c_str(), 1);
    auto run = NuvRun::start(args);
    unsetenv("NUV_DOCUMENTS_DIR");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    bool logo = false, playerAsked = false;
    for (const auto& line : ReadLines(trace)) {
        auto j = nlohmann::json::parse(line);
        if (j["kind"] == "movie") {
            logo = j["targetMovie"] == "logo.mp4" && j["targetScene"] == "Interface" &&
                   j["type"] == "FORCED_TEMP_FILE";
        }
        if (j["kind"] == "log" && j["text"] == "Loading:VideoPlayer") {
            playerAsked = true;
        }
    }
    EXPECT_TRUE(logo);
    EXPECT_TRUE(playerAsked);
}
}  // namespace
