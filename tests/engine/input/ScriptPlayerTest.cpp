/*
 * Plays text scripts of input commands through a harness and checks the input of each frame, the
 * parsing of lines and the wording of failures. ScriptRun parses a script, passes log messages on
 * to the player and alternates the player's beforeFrame with a harness step, noting the input
 * after each one. When a run stops early, runEnded has to be called so that a line still waiting
 * is turned into a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ScriptPlayer.h"

using namespace engine;
using engine::testing::ScriptCommand;
using engine::testing::ScriptPlayer;
using ::testing::ElementsAre;

namespace {

// What a frame's input holds, briefly: pointer, presses, typed text, wheel and Escape.
std::string frameInput() {
    std::ostringstream out;
    Vector3 p = Input::mousePosition();
    out << p.x << "," << p.y;
    // A press frame reports both down and held, whereas a release frame reports only up, hence
    // "down held" followed by "up" for a click.
    if (Input::GetMouseButtonDown(0)) {
        out << " down";
    }
    if (Input::GetMouseButton(0)) {
        out << " held";
    }
    if (Input::GetMouseButtonUp(0)) {
        out << " up";
    }
    if (!Input::inputString().empty()) {
        out << " text:" << Input::inputString();
    }
    if (Input::mouseScrollDelta().y != 0) {
        out << " wheel:" << Input::mouseScrollDelta().y;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        out << " Escape-down";
    }
    if (Input::GetKeyUp(KeyCode::Escape)) {
        out << " Escape-up";
    }
    return out.str();
}

// Plays a script in the harness as nuv does, the log stream feeding expect-log; returns the
// input of every frame.
struct ScriptRun {
    // Delegating first puts the log listener in place before any frame runs. It also completes the
    // object, so the destructor removes the listener even if play throws.
    ScriptRun(engine::testing::Harness& h, const std::string& script, int maxFrames = 600)
        : ScriptRun(script) {
        play(h, maxFrames);
    }
    // The listener keeps a pointer to this object, which therefore must not be moved or copied
    // while registered.
    explicit ScriptRun(const std::string& script)
        : player(ScriptPlayer::parse(script)),
          token(LogStream::add(
              [this](const std::string& m, const std::string&, LogType) { player.noteLog(m); })) {}
    ~ScriptRun() { LogStream::remove(token); }

    void play(engine::testing::Harness& h, int maxFrames = 600) {
        // The frame limit keeps a script that waits for something unreachable from running
        // forever.
        for (int i = 0; i < maxFrames && !player.finished(); ++i) {
            player.beforeFrame();
            // Checked between beforeFrame and the step, so a quit line adds no frame of its own.
            if (player.quitRequested()) {
                break;
            }
            h.step();
            frames.push_back(frameInput());
        }
    }

    // Declared before token, so the player already exists when the listener is registered and the
    // first message can arrive.
    ScriptPlayer player;
    int token;
    std::vector<std::string> frames;
};

TEST(ScriptGestures, EachTakesItsFramesAndTheNextLineFollows) {
    engine::testing::Harness h;
    ScriptRun run(h,
                  "move 10 20\n"
                  "click 30 40\n"
                  "drag 0 0 90 0 0.05\n"
                  "type ăș-\n"
                  "scroll -2\n"
                  "key Escape\n"
                  "quit\n"
                  "move 1 1\n");
    // The drag of 0.05 s takes three frames at 60 per second, so 90 units are covered in steps of
    // 30. Nothing appears for the last move, because quit stops the script before it.
    EXPECT_THAT(run.frames, ElementsAre("10,20",                                // move
                                        "30,40 down held", "30,40 up",          // click
                                        "0,0 down held",                        // drag: press,
                                        "30,0 held", "60,0 held", "90,0 held",  // 3 frames of steps
                                        "90,0 up",                              // release
                                        "90,0 text:ăș-", "90,0 wheel:-2",       // type, scroll
                                        "90,0 Escape-down", "90,0 Escape-up"));
    EXPECT_TRUE(run.player.quitRequested());
    EXPECT_FALSE(run.player.failure());
}

TEST(ScriptGestures, PathsMayBeQuotedAndDefaultsAreFilledIn) {
    struct Case {
        std::string line;
        std::string subject;
        std::vector<double> numbers;
    };
    // Object paths may contain spaces with or without quotes, and the quotes are not part of the
    // subject. A duration left out becomes 0.5 for drags and 30 for until-scene. Typed text loses
    // the blanks before it but keeps the trailing one.
    const Case cases[] = {
        {"click-object Canvas/Main Camera", "Canvas/Main Camera", {}},
        {"hover-object \"Canvas/Main Camera\"", "Canvas/Main Camera", {}},
        {"drag-object Piece 10 -20", "Piece", {10, -20, 0.5}},
        {"drag-object \"Row 2/Piece 3\" 10 20 1.5", "Row 2/Piece 3", {10, 20, 1.5}},
        {"drag 1 2 3 4", "", {1, 2, 3, 4, 0.5}},
        {"until-scene Interface", "Interface", {30}},
        {"until-scene Interface 2.5", "Interface", {2.5}},
        {"type  Bună ziua, Ștefan! ", "Bună ziua, Ștefan! ", {}},
        {"frames 1e3", "", {1000}},
    };
    for (const auto& c : cases) {
        auto commands = ScriptPlayer::parse(c.line);
        ASSERT_EQ(commands.size(), 1u) << c.line;
        EXPECT_EQ(commands[0].subject, c.subject) << c.line;
        EXPECT_EQ(commands[0].numbers, c.numbers) << c.line;
    }
}

// Each failure names its own line and ends the script; none of them blocks the run.
TEST(ScriptFailures, NameTheirLineAndEndTheScript) {
    struct Case {
        std::string script;
        bool endRun;  // the run stops on its own before the script is done
        std::string failure;
    };
    const Case cases[] = {
        {"expect-log Never logged", false,
         "script line 1 (expect-log): no log line 'Never logged'"},
        {"frames 1\nexpect-scene Elsewhere", false,
         "script line 2 (expect-scene): active scene is 'Here'"},
        {"wait 0.1\nuntil-scene Far 0.5", false,
         "script line 2 (until-scene): scene Far was not reached (active: Here)"},
        {"key Escape\nclick-object Nowhere", false,
         "script line 2 (click-object): no object 'Nowhere' on screen"},
        {"until-scene Far 100", true,
         "script line 1 (until-scene): scene Far was not reached before the run ended (active: "
         "Here)"},
        {"frames 1000\nexpect-scene Here", true,
         "script line 2 (expect-scene): the run ended before this line was checked"},
    };
    for (const auto& c : cases) {
        engine::testing::Harness h;
        h.registerScene("Here", [](Scene&) {});
        h.loadScene("Here");
        // Thirty frames are too few for the long waits, so those runs stop early. The other
        // scripts finish well within 600: a wait of 0.1 s and a limit of 0.5 s come to about 36
        // frames.
        ScriptRun run(h, c.script, c.endRun ? 30 : 600);
        if (c.endRun) {
            EXPECT_FALSE(run.player.failure()) << c.script;
            run.player.runEnded();
        }
        // Has to stop the test here, since the next line dereferences the failure.
        ASSERT_TRUE(run.player.failure()) << c.script;
        EXPECT_EQ(*run.player.failure(), c.failure);
        EXPECT_TRUE(run.player.quitRequested());
        EXPECT_EQ(h.logs().count(LogType::Error, c.failure), 1) << "said once, on the console";
    }
}

TEST(ScriptFailures, AMetOrDeliberatelyEndedScriptHasNone) {
    engine::testing::Harness h;
    h.registerScene("Here", [](Scene&) { Debug::Log("Scene built"); });
    // Built without playing, so that its listener is in place when loading the scene logs "Scene
    // built". Starting it after the load would miss that message.
    ScriptRun met("until-scene Here 1\nexpect-scene Here\nexpect-log Scene built\n");
    h.loadScene("Here");
    met.play(h);
    met.player.runEnded();
    EXPECT_FALSE(met.player.failure());
    // A script that quits by itself has ended on purpose, so its remaining expectation is not
    // reported even though it would not hold.
    ScriptRun quit(h, "quit\nexpect-scene Elsewhere\n");
    quit.player.runEnded();
    EXPECT_FALSE(quit.player.failure());
}

}  // namespace
