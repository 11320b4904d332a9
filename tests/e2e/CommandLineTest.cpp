#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "NuvRun.h"

namespace {

std::vector<std::string> baseArgs(const TempDir& dir) {
    return {"--fast", "--content", LocalContent(dir), "--data-dir", dir.path + "/data"};
}

TEST(CommandLine, HelpListsOptionsAndScriptLanguage) {
    auto run = NuvRun::start({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* word :
         {"--headless", "--script", "--trace", "until-scene", "expect-log", "move X Y",
          "hover-object PATH", "drag X1 Y1 X2 Y2 [S]", "drag-object PATH X Y [S]", "type TEXT",
          "scroll DY", "disable_connectivity", "decides \"connected\"", "Exit codes"}) {
        EXPECT_NE(run.output.find(word), std::string::npos) << word;
    }
    // The switch makes the check report success; it does not make the device offline.
    EXPECT_EQ(run.output.find("offline"), std::string::npos);
}

TEST(CommandLine, BadArgumentsExitWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string seconds = "--seconds takes a number of seconds from 0 to 1000000, not ";
    const std::string frames = "--frames takes a whole number from 0 to 2147483647, not ";
    const std::string seed = "--seed takes a whole number from 0 to 4294967295, not ";
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--frames"}, "--frames needs a value"},
        {{"--seconds", "soon"}, seconds + "'soon'"},
        {{"--seconds", "nan"}, seconds + "'nan'"},
        {{"--seconds", "inf"}, seconds + "'inf'"},
        {{"--seconds", "-1"}, seconds + "'-1'"},
        {{"--seconds", "1e30"}, seconds + "'1e30'"},
        {{"--seconds", "5s"}, seconds + "'5s'"},
        {{"--frames", "1e30"}, frames + "'1e30'"},
        {{"--frames", "nan"}, frames + "'nan'"},
        {{"--frames", "2.5"}, frames + "'2.5'"},
        {{"--frames", "-3"}, frames + "'-3'"},
        {{"--seed", "1e20"}, seed + "'1e20'"},
        {{"--seed", "-1"}, seed + "'-1'"},
        {{"--window", "big"}, "--window takes WIDTHxHEIGHT"},
        {{"--window", "0x100"}, "--window takes a whole number from 1 to 16384, not '0'"},
        {{"--window", "1e9x100"}, "--window takes a whole number from 1 to 16384, not '1e9'"},
    };
    for (const auto& c : cases) {
        auto run = NuvRun::start(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.back();
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// A script that cannot be played is refused before the run, naming its line.
TEST(CommandLine, BadScriptsExitWithTwoNamingTheLine) {
    TempDir dir;
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"wait -1", "script line 1: 'wait' takes seconds from 0 to 1000000, not '-1'"},
        {"# comment\n\nwait nan", "script line 3: 'wait' takes seconds from 0 to 1000000"},
        {"frames 1e30", "script line 1: 'frames' takes a whole number from 0 to 2147483647"},
        {"frames 2 3", "script line 1: 'frames' is written 'frames N'"},
        {"screenshot", "script line 1: 'screenshot' is written 'screenshot FILE'"},
        {"up now", "script line 1: 'up' takes no arguments"},
        {"quit 1", "script line 1: 'quit' takes no arguments"},
        {"click 10", "script line 1: 'click' is written 'click X Y'"},
        {"click 10 20 30", "script line 1: 'click' is written 'click X Y'"},
        {"move 10 inf", "script line 1: 'move' takes screen pixels from -1000000 to 1000000"},
        {"drag 1 2 3", "script line 1: 'drag' is written 'drag X1 Y1 X2 Y2 [S]'"},
        {"drag 1 2 3 4 -1", "script line 1: 'drag' takes seconds from 0 to 1000000, not '-1'"},
        {"drag-object Box 10", "script line 1: 'drag-object' is written"},
        {"drag-object \"Main Camera 10 20", "script line 1: 'drag-object' has a path without"},
        {"until-scene", "script line 1: 'until-scene' is written 'until-scene NAME [S]'"},
        {"until-scene A 5 6", "script line 1: 'until-scene' is written"},
        {"until-scene A -5", "script line 1: 'until-scene' takes seconds"},
        {"key Bogus", "script line 1: 'key' names no key the engine knows: 'Bogus'"},
        {"scroll 1e9", "script line 1: 'scroll' takes wheel steps from -1000 to 1000"},
        {"type", "script line 1: 'type' is written 'type TEXT'"},
        {"expect-log", "script line 1: 'expect-log' is written 'expect-log TEXT'"},
        {"wait 1\nbogus 1", "script line 2: unknown command 'bogus'"},
    };
    for (const auto& c : cases) {
        auto script = dir.write("bad.txt", c.script + "\n");
        auto run = NuvRun::start({"--fast", "--content", NUV_CONTENT, "--data-dir",
                                  dir.path + "/data", "--script", script},
                                 NuvRun::Limits::within(30));
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.script << "\n" << run.output;
    }
}

// Every expectation's failure ends the run with 1 and says which line and why; none hangs.
TEST(CommandLine, EveryFailedExpectationExitsWithOne) {
    TempDir dir;
    struct Case {
        std::string script;
        std::vector<std::string> limit;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        // Passing on the first line: the first scene is active when the script starts.
        {"expect-scene Start\nquit", {}, 0, ""},
        {"until-scene Start 1\nexpect-scene Start\nquit", {}, 0, ""},
        {"expect-scene Elsewhere", {}, 1, "script line 1 (expect-scene): active scene is 'Start'"},
        {"frames 2\nexpect-log never said",
         {},
         1,
         "script line 2 (expect-log): no log line 'never said'"},
        {"wait 0.1\nuntil-scene Nowhere 0.5",
         {},
         1,
         // The start-up may have reached the player scene by then: the active scene varies.
         "script line 2 (until-scene): scene Nowhere was not reached (active: "},
        {"click-object No/Such/Thing",
         {},
         1,
         "script line 1 (click-object): no object 'No/Such/Thing' on screen"},
        {"hover-object Nothing", {}, 1, "script line 1 (hover-object): no object 'Nothing'"},
        {"drag-object Nothing 1 2", {}, 1, "script line 1 (drag-object): no object 'Nothing'"},
        // The run's own limits end a script that still expects something: that is a failure.
        {"until-scene Nowhere 100",
         {"--seconds", "1"},
         1,
         "script line 1 (until-scene): scene Nowhere was not reached before the run ended "
         "(active: "},
        {"frames 100\nexpect-log x",
         {"--frames", "5"},
         1,
         "script line 2 (expect-log): the run ended before this line was checked"},
        {"frames 100\nclick 1 1", {"--frames", "5"}, 0, ""},
    };
    const auto base = baseArgs(dir);
    for (const auto& c : cases) {
        auto script = dir.write("check.txt", c.script + "\n");
        auto args = base;
        args.insert(args.end(), c.limit.begin(), c.limit.end());
        args.insert(args.end(), {"--script", script});
        if (c.limit.empty()) {
            args.insert(args.end(), {"--seconds", "60"});
        }
        auto run = NuvRun::start(args, NuvRun::Limits::within(60));
        EXPECT_FALSE(run.timedOut) << c.script;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.script << "\n" << run.output;
    }
}

TEST(CommandLine, TerminationEndsTheRunInOrder) {
    TempDir dir;
    auto script = dir.write("long.txt", "wait 1000\nexpect-log never\n");
    auto args = baseArgs(dir);
    args[0] = "--headless";  // real time: the run would last 1000 s
    // The first log line comes after the run has started catching signals.
    auto limits = NuvRun::Limits::within(30, 1.5);
    limits.terminateOnceShown = "VERSION:";
    auto plain = NuvRun::start(args, limits);
    EXPECT_FALSE(plain.timedOut);
    EXPECT_EQ(plain.exitCode, 0) << plain.output;
    args.insert(args.end(), {"--script", script});
    auto scripted = NuvRun::start(args, limits);
    EXPECT_FALSE(scripted.timedOut);
    EXPECT_EQ(scripted.exitCode, 1);
    EXPECT_NE(scripted.output.find("script line 2 (expect-log): the run ended before this line"),
              std::string::npos)
        << scripted.output;
}

TEST(CommandLine, AFirstSceneThatCannotLoadEndsTheRunWithTheLoadersError) {
    TempDir dir;
    std::string content = LocalContent(dir);
    std::ofstream(content + "/scenes/Broken.json")
        << R"({"objects": [{"name": "A", "components": [{"type": "NoSuchComponent"}]}]})";
    std::ofstream(content + "/scenes/Garbled.json") << "{\"objects\": [";
    struct Case {
        std::string scene;
        std::string message;
    };
    const Case cases[] = {
        {"Missing", "Scene 'Missing' couldn't be loaded because it is not registered"},
        {"Broken", "Scene 'Broken' failed to load"},
        {"Garbled", "Scene 'Garbled' failed to load: "},
    };
    for (const auto& c : cases) {
        // No time or frame limit: a run that idles instead of ending is the fault.
        auto run = NuvRun::start(
            {"--fast", "--content", content, "--data-dir", dir.path + "/data", "--scene", c.scene},
            NuvRun::Limits::within(30));
        EXPECT_FALSE(run.timedOut) << c.scene;
        EXPECT_EQ(run.exitCode, 2) << c.scene;
        EXPECT_NE(run.output.find("nuv: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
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
            sawError =
                j["text"] == "Scene 'Missing' couldn't be loaded because it is not registered";
        }
    }
    EXPECT_TRUE(sawError);
}

}  // namespace

namespace {
TEST(CommandLine, ScreenshotsGoToTheScreenshotFolder) {
    TempDir dir;
    // The last one is asked for right before quit, in the frame that ends the run.
    auto script = dir.write(
        "shots.txt", "frames 2\nscreenshot early.png\nframes 2\nscreenshot last.png\nquit\n");
    auto args = baseArgs(dir);
    std::string shots = dir.path + "/shots";
    args.insert(args.end(), {"--frames", "50", "--script", script, "--screenshot-dir", shots});
    auto run = NuvRun::start(args);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"early.png", "last.png", "final.png"}) {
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

namespace {
// The benchmarks' frame record: the marks, then every frame in order with its start on the
// wall clock (never before the run was ready) and its work.
TEST(CommandLine, FrameTimesRecordEveryFrameAfterTheMarks) {
    TempDir dir;
    auto args = baseArgs(dir);
    std::string times = dir.path + "/frames.txt";
    args.insert(args.end(), {"--frames", "5", "--frame-times", times});
    auto run = NuvRun::start(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto lines = ReadLines(times);
    ASSERT_EQ(lines.size(), 7u);
    std::istringstream run0(lines[0]), ready0(lines[1]);
    std::string hash, name;
    long long runNs = 0, readyNs = 0;
    run0 >> hash >> name >> runNs;
    EXPECT_EQ(name, "run");
    ready0 >> hash >> name >> readyNs;
    EXPECT_EQ(name, "ready");
    EXPECT_LE(runNs, readyNs);
    long long previous = readyNs;
    for (long frame = 1; frame <= 5; ++frame) {
        std::istringstream line(lines[static_cast<size_t>(frame) + 1]);
        long number = 0;
        long long start = 0, work = -1;
        line >> number >> start >> work;
        EXPECT_EQ(number, frame) << lines[static_cast<size_t>(frame) + 1];
        EXPECT_GE(start, previous);
        EXPECT_GT(work, 0);
        previous = start;
    }
}

TEST(CommandLine, AnUnwritableFrameTimesFileEndsTheRunWithTwo) {
    TempDir dir;
    auto args = baseArgs(dir);
    args.insert(args.end(), {"--frames", "5", "--frame-times", dir.path + "/no/such/folder/f"});
    auto run = NuvRun::start(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("nuv: cannot write the frame times file"), std::string::npos)
        << run.output;
}
}  // namespace
