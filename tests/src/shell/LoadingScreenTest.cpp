/*
 * Takes the loading screen through its whole life and then checks the configuration of its text.
 * Tests of the screen build a template, make a copy of it and note each report: 1 when the display
 * is covered, 0 when it is uncovered. The usual order is fade in, hand over the scene load, wait
 * for the load and for the scene's own readiness, fade out, and then the screen destroys itself.
 * Pointer and offline storage are replaced through provider functions that read fields of the
 * fixture. The configuration tests write a JSON resource and compare what is read back.
 */
#include "src/shell/LoadingScreen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "src/shell/LoadingScreenTextConfig.h"
#include "src/shell/PointerCapture.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/ShellSettings.h"

namespace {

using engine::Color;
using engine::LogType;
using engine::SpriteRenderer;
using engine::Time;
using NuvUtils::ILoadingScreen;
using NuvUtils::LoadingScreen;
using NuvUtils::LoadingScreenTextConfig;

constexpr float kFrame = 1.0f / 60.0f;
// White leaves a sprite in its own colours, so this and kClear differ only in how much of it
// shows.
const Color kOpaque{1, 1, 1, 1};
const Color kClear{1, 1, 1, 0};

// Stands in for the pointer processor's switch.
struct FakePointer : NuvUtils::IPointerCapture {
    // Keeps the whole sequence rather than the last value, so a test also sees a switch that came
    // twice or not at all.
    void captureEvents(bool value) override { switches.push_back(value); }
    std::vector<bool> switches;
};

// Which parts a test screen has.
struct Parts {
    // Tests fill these by position: {false, true, 1} is a screen without background, with the
    // animated object and one character. The order of the fields therefore matters.
    bool background = true;
    bool anim = true;
    int characters = 2;
};

class LoadingScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The layers come first, since the template's sprites refer to them by name.
        engine::SortingLayer::setLayers({"Default", "Layer0", "Layer1", "Layer2"});
        for (const char* name : {"Start", "Game", "Interface"}) {
            // The scenes are empty; the tests need only their names and the act of loading them.
            h.registerScene(name, [](engine::Scene&) {});
        }
        h.loadScene("Start");
        // Both providers look at the fixture's fields when they are called, so a test can still
        // change pointerExists or offline after SetUp.
        NuvUtils::PointerCapture::provide([this] { return pointerExists ? &pointer : nullptr; });
        NuvUtils::ShellSettings::provideOfflineVideoStorage([this] { return offline; });
    }
    void TearDown() override {
        // The providers hold a pointer to this fixture and are stored outside it, so they must be
        // taken back before it goes.
        NuvUtils::PointerCapture::provide(nullptr);
        NuvUtils::ShellSettings::provideOfflineVideoStorage(nullptr);
    }

    // A template like the product's prefab: background on Layer1, characters on Layer2, the
    // animated object on Layer0, and one extra sprite that no field names.
    static std::shared_ptr<engine::Prefab> makeTemplate(Parts parts) {
        auto root = std::make_unique<engine::GameObject>("LoadingScreen");
        auto& screen = root->AddComponent<LoadingScreen>();
        // The root takes ownership of each child. The returned reference stays good because the
        // object itself does not move.
        auto child = [&](const std::string& name, const char* layer) -> SpriteRenderer& {
            auto& go = root->adoptChild(std::make_unique<engine::GameObject>(name));
            auto& r = go.AddComponent<SpriteRenderer>();
            r.sortingLayerName(layer);
            return r;
        };
        if (parts.background) {
            screen.bg = &child("Background", "Layer1");
        }
        for (int i = 0; i < parts.characters; ++i) {
            screen.characters.push_back(&child("Character" + std::to_string(i), "Layer2"));
        }
        if (parts.anim) {
            screen.animObject = &child("Anim", "Layer0").gameObject();
        }
        // Neither bg, characters nor animObject points to it, so namedParts() leaves it out and
        // only a search through the children finds it.
        child("Decoration", "Default");
        // Moving the root hands over its ownership without moving the object, so the pointers set
        // above stay valid.
        return std::make_shared<engine::Prefab>(std::move(root), "test");
    }
    // The template is kept in the fixture and replaced by the next call. The listener is added to
    // the copy before the test can start a fade, so no report is missed.
    LoadingScreen& spawn(Parts parts = {}) {
        tmpl = makeTemplate(parts);
        auto& screen = *engine::Instantiate(tmpl->root()).GetComponent<LoadingScreen>();
        screen.FadeDone().add([this](ILoadingScreen*, int result) {
            fades.push_back(result);
            // Grows together with fades, so the same index means the same report, as long as a
            // test does not clear fades alone.
            fadeTimes.push_back(Time::time());
        });
        return screen;
    }
    // Skips the parts a screen was built without. The animated part is kept as an object, so its
    // renderer has to be looked up.
    static std::vector<SpriteRenderer*> namedParts(LoadingScreen& s) {
        std::vector<SpriteRenderer*> out;
        if (s.bg) {
            out.push_back(s.bg.get());
        }
        for (auto& c : s.characters) {
            out.push_back(c.get());
        }
        if (s.animObject) {
            out.push_back(s.animObject->GetComponent<SpriteRenderer>());
        }
        return out;
    }
    void writeConfig(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the unload. The unload drops a copy loaded earlier, and the next read sees the new text.
        std::ofstream(h.contentDir() + "/resources/loadingScreenTextConfig.json") << text;
        engine::Resources::Unload("loadingScreenTextConfig");
    }
    // An asynchronous load of `scene`, as the navigator hands it over.
    std::shared_ptr<engine::AsyncOperation> loadAsync(const std::string& scene) {
        return engine::SceneManager::LoadSceneAsync(scene);
    }

    engine::testing::Harness h;
    std::shared_ptr<engine::Prefab> tmpl;
    FakePointer pointer;
    // False makes the provider return null, as if there were no pointer processor.
    bool pointerExists = true;
    bool offline = false;
    std::vector<int> fades;
    std::vector<float> fadeTimes;
};

TEST_F(LoadingScreenTest, CopyStartsTransparentAndSurvivesSceneChanges) {
    LoadingScreen& s = spawn();
    for (SpriteRenderer* r : namedParts(s)) {
        EXPECT_EQ(r->color, kClear) << r->name();
    }
    // Turns false once its target is destroyed, unlike the plain reference, so it can tell whether
    // the screen outlived the scene change.
    engine::Ref<LoadingScreen> kept(&s);
    engine::SceneManager::LoadScene("Game");
    h.step();
    EXPECT_TRUE(kept);
    // The other tests build on this half second: 0.25 s is the middle of a fade and 0.6 s is
    // safely past its end.
    EXPECT_EQ(s.getDuration(), 0.5f);
}

TEST_F(LoadingScreenTest, FadeInCoversInOneDurationWithPointerOff) {
    LoadingScreen& s = spawn();
    float t0 = Time::time();
    s.startFadeIn();
    // The pointer is switched off by the call itself, before the first frame of the fade.
    EXPECT_EQ(pointer.switches, (std::vector<bool>{false}));
    h.runFor(0.25f);
    // Half of the fade gives alpha 0.5. One frame changes it by about 0.033, so the tolerance
    // covers one frame but not two.
    EXPECT_NEAR(s.bg->color.a, 0.5f, 0.05f);
    h.runFor(0.5f);
    ASSERT_EQ(fades, (std::vector<int>{1}));
    // The report may not come early, and at most one frame late; the 1e-3 is for rounding.
    EXPECT_GE(fadeTimes[0], t0 + 0.5f - 1e-3f);
    EXPECT_LE(fadeTimes[0], t0 + 0.5f + kFrame + 1e-3f);
    for (SpriteRenderer* r : namedParts(s)) {
        EXPECT_EQ(r->color, kOpaque) << r->name();
    }
}

TEST_F(LoadingScreenTest, FadeOutWaitsForTheLoadThenUncoversAndGoes) {
    LoadingScreen& s = spawn();
    // Taken while the screen exists. After the fade-out it has destroyed itself, so the end of the
    // test may ask only this reference and no longer use s.
    engine::Ref<LoadingScreen> screen(&s);
    s.startFadeIn();
    h.runFor(0.6f);
    auto op = loadAsync("Game");
    s.startFadeOut(op);
    ASSERT_TRUE(h.runUntil([&] { return op->isDone(); }, 1));
    // When the load finishes the screen still covers fully; uncovering starts only afterwards.
    EXPECT_EQ(s.bg->color, kOpaque);
    // 0.3 s into the 0.5 s fade-out the background must have begun to clear, and the second 0.3 s
    // takes it past the end.
    h.runFor(0.3f);
    EXPECT_LT(s.bg->color.a, 1.0f);
    h.runFor(0.3f);
    EXPECT_EQ(fades, (std::vector<int>{1, 0}));
    EXPECT_FALSE(screen);
    EXPECT_EQ(pointer.switches, (std::vector<bool>{false, true}));
}

TEST_F(LoadingScreenTest, PointerComesBackOnlyOutsideTheInterfaceAndWithoutOfflineVideos) {
    // One combination of target scene, offline videos and pointer processor, with the switches it
    // should produce.
    struct Case {
        const char* scene;
        bool offline;
        bool processor;
        std::vector<bool> switches;
    };
    // The pointer returns only in the first case. Going to "Interface" or having offline videos
    // leaves it off, and without a processor there is nothing to switch.
    const Case cases[] = {
        {"Game", false, true, {false, true}},
        {"Interface", false, true, {false}},
        {"Game", true, true, {false}},
        {"Game", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.offline ? " offline" : "") +
                     (c.processor ? "" : " no processor"));
        // The recordings are shared by all cases, so they are emptied before each one.
        pointer.switches.clear();
        fades.clear();
        offline = c.offline;
        pointerExists = c.processor;
        LoadingScreen& s = spawn();
        s.startFadeIn();
        h.runFor(0.6f);
        s.startFadeOut(loadAsync(c.scene));
        h.runFor(1.0f);
        // The fades run the same in every case, also without a processor; only the switches
        // differ.
        EXPECT_EQ(fades, (std::vector<int>{1, 0}));
        EXPECT_EQ(pointer.switches, c.switches);
    }
}

TEST_F(LoadingScreenTest, FinishedLoadStillWaitsOneEndOfFrameBeforeTheMonitor) {
    auto& monitor =
        engine::GameObject::Create("Monitor").AddComponent<NuvUtils::SceneInitMonitor>();
    LoadingScreen& s = spawn();
    s.startFadeIn();
    h.runFor(0.6f);
    // An operation that is already finished takes the load time out of the picture, so what
    // remains is the wait after it.
    auto done = std::make_shared<engine::AsyncOperation>();
    done->finish();
    s.startFadeOut(done);
    // Nothing may be logged yet: even with a finished load, the monitor is looked for only after a
    // frame has ended.
    EXPECT_EQ(h.logs().countContaining("Waiting for scene to initialize"), 0);
    h.step();
    EXPECT_TRUE(h.logs().contains(LogType::Log, "Waiting for scene to initialize (Monitor)"));
    // Covered until the scene reports readiness.
    h.runFor(2.0f);
    EXPECT_EQ(fades, (std::vector<int>{1}));
    EXPECT_EQ(s.bg->color, kOpaque);
    // The scene reports that it is ready, which releases the screen; 0.7 s then covers the 0.5 s
    // fade-out with some frames to spare.
    monitor.InitDone();
    h.runFor(0.7f);
    EXPECT_EQ(fades, (std::vector<int>{1, 0}));
}

TEST_F(LoadingScreenTest, MonitorTimeOutEndsTheWait) {
    // The monitor comes with the loaded scene and nobody calls InitDone on it, so only its 3 s
    // limit can end the wait.
    h.registerScene("Slow", [](engine::Scene&) {
        engine::GameObject::Create("Monitor").AddComponent<NuvUtils::SceneInitMonitor>(0.0f, 3.0f);
    });
    LoadingScreen& s = spawn();
    s.startFadeIn();
    h.runFor(0.6f);
    s.startFadeOut(loadAsync("Slow"));
    // Still short of the limit, so the display must be covered. The next 1.5 s bring the total to
    // 4 s, enough for the time-out at about 3 s and the 0.5 s fade-out.
    h.runFor(2.5f);
    EXPECT_EQ(fades, (std::vector<int>{1}));
    h.runFor(1.5f);
    EXPECT_EQ(h.logs().count(LogType::Error, "SceneInit timed out!"), 1);
    EXPECT_EQ(fades, (std::vector<int>{1, 0}));
}

TEST_F(LoadingScreenTest, FollowsTheMainCameraAtZeroDepth) {
    auto& cam = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    // The depth differs from 0 on purpose: the screen must take over x and y but stay at z = 0, so
    // {3, 4, -10} gives {3, 4, 0}.
    cam.transform().position({3, 4, -10});
    LoadingScreen& s = spawn();
    h.step();
    EXPECT_EQ(s.transform().position(), (engine::Vector3{3, 4, 0}));
}

TEST_F(LoadingScreenTest, DefaultTextWithoutTheResource) {
    // No configuration was written, so the values below are the built-in defaults.
    LoadingScreen& s = spawn();
    s.ShowLoadingText();
    engine::TextMesh* t = s.text();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject().name, "LoadingText");
    EXPECT_EQ(t->transform().parent(), &s.transform());
    EXPECT_EQ(t->text, "Vă rugăm să așteptați!\nSe verifică fișierele...");
    EXPECT_EQ(t->transform().position(), (engine::Vector3{0, -3.5f, 0}));
    EXPECT_EQ(t->fontSize, 11);
    EXPECT_EQ(t->size, (engine::Vector2{16, 2.5f}));
    // The configured colour has alpha 1, but the text starts transparent and becomes visible with
    // the fade-in.
    EXPECT_EQ(t->color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(t->sortingOrder, 5);
    EXPECT_EQ(t->alignment, engine::TextAlignment::Center);
    // The background's layer, although characters exist.
    EXPECT_EQ(t->sortingLayerName(), "Layer1");
    EXPECT_EQ(h.logs().countContaining("loadingScreenTextConfig not found"), 1);
}

TEST_F(LoadingScreenTest, TextTakesItsSortingLayerFromTheFirstPartThatExists) {
    struct Case {
        Parts parts;
        const char* layer;  // null: the error
    };
    // The search goes background, animated object, characters. The second case has both of the
    // latter and takes "Layer0", so the animated object wins.
    const Case cases[] = {
        {{true, true, 2}, "Layer1"},
        {{false, true, 2}, "Layer0"},
        {{false, false, 2}, "Layer2"},
        {{false, false, 0}, nullptr},
    };
    for (const Case& c : cases) {
        LoadingScreen& s = spawn(c.parts);
        if (c.layer) {
            s.ShowLoadingText();
            ASSERT_NE(s.text(), nullptr);
            EXPECT_EQ(s.text()->sortingLayerName(), c.layer);
        } else {
            try {
                s.ShowLoadingText();
                FAIL() << "expected an error";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "No sprite renderer to copy sorting layer from");
            }
        }
        // No fade-out runs here that would remove the screen, so it is destroyed at once, before
        // the next case makes its own.
        engine::DestroyImmediate(&s.gameObject());
    }
}

TEST_F(LoadingScreenTest, TextFadesOnlyInAlpha) {
    // A colour other than white, so that a fade that touched more than alpha would be noticed.
    writeConfig(R"({"TextColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}})");
    LoadingScreen& s = spawn();
    // The text must exist before the fade starts in order to take part in it.
    s.ShowLoadingText();
    s.startFadeIn();
    h.runFor(0.6f);
    EXPECT_EQ(s.text()->color, (Color{1, 0.5f, 0, 1}));
    s.startFadeOut(loadAsync("Game"));
    h.runFor(0.2f);
    // Read in the middle of the fade-out: green keeps its 0.5 while alpha is on its way down.
    EXPECT_EQ(s.text()->color.g, 0.5f);
}

TEST_F(LoadingScreenTest, ForceVisibleShowsEverySpriteAtOnce) {
    LoadingScreen& s = spawn();
    s.ShowLoadingText();
    s.forceVisible(true);
    // Goes through all sprites below the screen, including inactive ones and the "Decoration" that
    // no field names.
    for (SpriteRenderer* r : s.GetComponentsInChildren<SpriteRenderer>(true)) {
        EXPECT_EQ(r->color, kOpaque) << r->name();
    }
    EXPECT_EQ(s.text()->color, kOpaque);
    // Forcing the display is not a fade, so nothing is reported.
    EXPECT_TRUE(fades.empty());
}

TEST_F(LoadingScreenTest, DestroyingMidFadeStopsTheFadesWithoutReporting) {
    LoadingScreen& s = spawn();
    s.startFadeIn();
    h.runFor(0.2f);
    // About 0.4 after 0.2 s of a 0.5 s fade. After the cleanup it has to stay at exactly this
    // value.
    float alpha = s.bg->color.a;
    s.CleanupTweens();
    EXPECT_TRUE(h.logs().contains(LogType::Log, "Cleaning up tweens"));
    h.runFor(1.0f);
    EXPECT_EQ(s.bg->color.a, alpha);
    EXPECT_TRUE(fades.empty());

    h.logs().clear();
    LoadingScreen& other = spawn();
    other.startFadeIn();
    h.step();
    // Here the cleanup is not called by hand; destroying the object in mid-fade must trigger it.
    // The log was cleared before, so the one message belongs to this screen.
    engine::Destroy(&other.gameObject());
    h.runFor(1.0f);
    EXPECT_EQ(h.logs().count(LogType::Log, "Cleaning up tweens"), 1);
    EXPECT_TRUE(fades.empty());
}

TEST_F(LoadingScreenTest, WithoutBackgroundTheFadeStillReports) {
    // The report must not depend on the background's fade, as this screen has none.
    LoadingScreen& s = spawn({false, true, 1});
    s.startFadeIn();
    h.runFor(0.6f);
    EXPECT_EQ(fades, (std::vector<int>{1}));
    s.startFadeOut(loadAsync("Game"));
    h.runFor(1.0f);
    EXPECT_EQ(fades, (std::vector<int>{1, 0}));
}

// ---- the text configuration ----

class LoadingTextConfigTest : public ::testing::Test {
  protected:
    void write(const std::string& text) {
        std::ofstream(h.contentDir() + "/resources/loadingScreenTextConfig.json") << text;
        // Makes the next GetConfig read the new file instead of a copy loaded earlier.
        engine::Resources::Unload("loadingScreenTextConfig");
    }
    // The full set of built-in values. The alignment is checked twice: as the stored name and as
    // the engine value made from it.
    static void expectDefaults(const LoadingScreenTextConfig& c) {
        EXPECT_EQ(c.Text, "Vă rugăm să așteptați!\nSe verifică fișierele...");
        EXPECT_EQ(c.Position, (engine::Vector3{0, -3.5f, 0}));
        EXPECT_EQ(c.FontSize, 11);
        EXPECT_EQ(c.Width, 16);
        EXPECT_EQ(c.Height, 2.5f);
        EXPECT_EQ(c.TextColor, (Color{1, 1, 1, 1}));
        EXPECT_EQ(c.SortingOrder, 5);
        EXPECT_EQ(c.TextAlignment, "Center");
        EXPECT_EQ(c.GetAlignment(), engine::TextAlignment::Center);
    }

    engine::testing::Harness h;
};

TEST_F(LoadingTextConfigTest, MissingResourceGivesTheDefaultsAndLogsThem) {
    LoadingScreenTextConfig c = LoadingScreenTextConfig::GetConfig();
    expectDefaults(c);
    auto infos = h.logs().messages(LogType::Log);
    // A missing resource is no error: there is one plain log entry, which lists the defaults as
    // JSON.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find(R"("FontSize":11)"), std::string::npos) << infos[0];
    EXPECT_NE(infos[0].find(R"("TextAlignment":"Center")"), std::string::npos) << infos[0];
    EXPECT_TRUE(h.logs().messages(LogType::Error).empty());
}

TEST_F(LoadingTextConfigTest, ResourceValuesReplaceTheDefaults) {
    // Each value differs from its default, so a key that was not read would show. The additional
    // key "Unused" is ignored without a log entry.
    write(R"({"Text": "Așteptați", "Position": {"x": 1, "y": 2, "z": 3}, "FontSize": 20,
              "Width": 8, "Height": 1.5, "TextColor": {"r": 0, "g": 0.5, "b": 1, "a": 0.25},
              "SortingOrder": -2, "TextAlignment": "TopLeft", "Unused": true})");
    LoadingScreenTextConfig c = LoadingScreenTextConfig::GetConfig();
    EXPECT_EQ(c.Text, "Așteptați");
    EXPECT_EQ(c.Position, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(c.FontSize, 20);
    EXPECT_EQ(c.Width, 8);
    EXPECT_EQ(c.Height, 1.5f);
    EXPECT_EQ(c.TextColor, (Color{0, 0.5f, 1, 0.25f}));
    EXPECT_EQ(c.SortingOrder, -2);
    EXPECT_EQ(c.TextAlignment, "TopLeft");
    EXPECT_EQ(c.GetAlignment(), engine::TextAlignment::TopLeft);
    EXPECT_TRUE(h.logs().entries().empty());
}

TEST_F(LoadingTextConfigTest, KeysLeftOutKeepTheirDefaults) {
    write(R"({"Text": "Hi"})");
    LoadingScreenTextConfig c = LoadingScreenTextConfig::GetConfig();
    EXPECT_EQ(c.Text, "Hi");
    // Puts the default text back, so that the shared check can be used for all the other values.
    c.Text = "Vă rugăm să așteptați!\nSe verifică fișierele...";
    expectDefaults(c);
}

TEST_F(LoadingTextConfigTest, UnknownAlignmentWarnsAndCentres) {
    // Names must match exactly: "center" fails although "Center" is valid.
    for (const char* name : {"Middle", "center", ""}) {
        h.logs().clear();
        write(std::string(R"({"TextAlignment": ")") + name + R"("})");
        LoadingScreenTextConfig c = LoadingScreenTextConfig::GetConfig();
        // GetConfig has already replaced the name here, so the later GetAlignment finds a valid
        // one and the warning stays at one.
        EXPECT_EQ(c.TextAlignment, "Center") << name;
        EXPECT_EQ(c.GetAlignment(), engine::TextAlignment::Center);
        EXPECT_EQ(
            h.logs().count(LogType::Warning, "Invalid TextAlignment value, defaulting to Center"),
            1);
    }
}

TEST_F(LoadingTextConfigTest, MalformedResourceLogsOneErrorAndGivesTheDefaults) {
    // Covers text that is no JSON, a list at the top level, wrong types at the top and inside a
    // nested value, a fraction or null in the wrong place, and 99999999999, which exceeds the
    // 32-bit maximum of 2147483647.
    for (const char* text :
         {"not json", "[1, 2]", R"({"FontSize": "big"})", R"({"FontSize": 1.5})",
          R"({"Position": 3})", R"({"Text": null})", R"({"TextColor": {"r": "red"}})",
          R"({"SortingOrder": 99999999999})"}) {
        h.logs().clear();
        write(text);
        LoadingScreenTextConfig c = LoadingScreenTextConfig::GetConfig();
        expectDefaults(c);
        auto errors = h.logs().messages(LogType::Error);
        // Stops here if the count is wrong, because the next line reads the first entry.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("loadingScreenTextConfig"), std::string::npos) << errors[0];
    }
}

}  // namespace
