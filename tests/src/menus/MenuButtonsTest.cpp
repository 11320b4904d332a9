/*
 * Exercises the smaller menu components one at a time, in a scene that starts with just a camera.
 * A test places named sprites, adds the component and usually steps a frame so that it starts,
 * then clicks, hovers or presses a key and looks at the scene, the opened addresses, the sounds or
 * the transforms. Object names carry meaning: several components take a scene, a sound or a label
 * from them. The later fixture adds an animated controller with three buttons. Static values
 * outlive a scene, so tests that rely on them set them first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/common/ProductSettings.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"
#include "src/menus/AudioPlayer.h"
#include "src/menus/DebugBuildGameEndState.h"
#include "src/menus/DebugBuildStateIndicator.h"
#include "src/menus/DebugSceneButton.h"
#include "src/menus/FolderButton.h"
#include "src/menus/InterfaceButton.h"
#include "src/menus/InterfaceClickableButton.h"
#include "src/menus/InterfaceCloseButton.h"
#include "src/menus/InterfaceController.h"
#include "src/menus/NameSayer.h"
#include "src/menus/NoCollider.h"
#include "src/menus/PlayStoreButton.h"
#include "src/menus/SceneLoaderButton.h"
#include "src/menus/SiteButton.h"
#include "src/menus/SongButton.h"
#include "src/sound/SoundManager.h"
#include "tests/src/menus/MainMenuFixture.h"

namespace menus_test {
namespace {

using namespace NuvUtils::Interface;
using engine::GameObject;
using NuvUtils::Sound::SoundManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Makes a mono clip of constant level at 8000 samples per second, so 2 seconds are 16000 samples.
// The length matters where a test checks that a sound is still playing some time after it began.
std::shared_ptr<engine::AudioClip> tone(const std::string& name, float seconds = 1) {
    return engine::AudioClip::Create(name, 1, 8000,
                                     std::vector<float>(static_cast<size_t>(seconds * 8000), 0.1f));
}

// A menu scene whose buttons each test makes, with the opened addresses recorded.
class MenuButtonsTest : public MenusFixture {
  protected:
    MenuButtonsTest() {
        h.registerScene("Menu", [](engine::Scene&) { addCamera(); });
        h.loadScene("Menu");
        engine::Application::setOpenURLHandler(
            [this](const std::string& url) { opened.push_back(url); });
        NuvUtils::Data::SettingsFactory::SetSettingsReference(settings);
    }
    // Leaves the menu scene while the settings and the list of addresses still exist, since this
    // body runs before the members are destroyed.
    ~MenuButtonsTest() override { h.loadScene("Start"); }

    // A sprite button: a sprite renderer and a collider.
    static GameObject& sprite(const char* name, engine::Vector3 at = {0, 0, 0}) {
        GameObject& go = spriteButton(name, at);
        go.AddComponent<engine::SpriteRenderer>();
        return go;
    }
    // Queues a move without a press. The event takes effect in the step, so the result can be
    // checked as soon as this returns.
    void hover(const char* path) {
        engine::Input::queue({engine::InputEvent::Kind::MouseMove,
                              *engine::ScreenLocator::locate(*GameObject::Find(path)), 0,
                              engine::KeyCode::None});
        h.step();
    }
    void hoverNothing() {
        // A point close to the screen's corner, away from where these tests put their sprites.
        engine::Input::queue(
            {engine::InputEvent::Kind::MouseMove, {2, 2}, 0, engine::KeyCode::None});
        h.step();
    }
    static float tilt(const char* path) {
        // Euler angles run from 0 to 360, so a tilt of 10 degrees the other way reads 350 and is
        // turned into -10. Without this a button almost straight could read as nearly 360.
        float z = GameObject::Find(path)->transform().eulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    std::vector<std::string> opened;
    MenuSettings settings;
};

// --- scene loading buttons -------------------------------------------------------------------

TEST_F(MenuButtonsTest, ASceneLoaderButtonWithoutASceneLoadsTheSceneOfItsName) {
    struct Case {
        const char* name;
        std::string sceneToLoad;
        const char* expected;
    };
    // An empty and a blank scene both fall back to the object's name. In the last case the two
    // differ, which shows that a given scene wins.
    for (Case c : {Case{"cap1game1", "", "cap1game1"}, Case{"cap1game2", "  ", "cap1game2"},
                   Case{"Other", "x1", "x1"}}) {
        SCOPED_TRACE(c.name);
        auto& button = sprite(c.name).AddComponent<SceneLoaderButton>();
        button.sceneToLoad = c.sceneToLoad;
        h.step();
        ASSERT_TRUE(h.clickObject(c.name));
        settle();
        EXPECT_EQ(scene(), c.expected);
        // The click has replaced the scene and its button, so the next pass needs a new one.
        h.loadScene("Menu");
    }
}

TEST_F(MenuButtonsTest, ASongButtonChoosesTheSongBeforeTheSongSceneOpens) {
    auto& button = sprite("Song3").AddComponent<SongButton>();
    button.songIndex = 3;
    button.sceneToLoad = "x1";
    h.step();
    EXPECT_EQ(AudioPlayer::globalIndex(), 1);
    ASSERT_TRUE(h.clickObject("Song3"));
    // Checked before settle, while the navigation has not finished: the song scene must find the
    // index already chosen when it opens.
    EXPECT_EQ(AudioPlayer::globalIndex(), 3);
    settle();
    EXPECT_EQ(scene(), "x1");
}

TEST_F(MenuButtonsTest, ASongButtonPressedWhileASceneLoadsChangesNothing) {
    auto& button = sprite("Song2").AddComponent<SongButton>();
    button.songIndex = 2;
    h.step();
    // The load is started before the click, so the button meets a busy navigator. The index asked
    // for is 2, so a button that wrote it first and was refused afterwards would not leave the 1
    // expected below.
    keepNavigatorBusy();
    NuvUtils::Navigator::getInstance().LoadLevel("x1");
    ASSERT_TRUE(h.clickObject("Song2"));
    EXPECT_EQ(AudioPlayer::globalIndex(), 1);
}

TEST_F(MenuButtonsTest, ADebugSceneButtonShowsItsNameAndOpensItsSceneDirectly) {
    // Any value but -1 would do; it makes the reset on opening a scene visible.
    DebugBuildGameEndState::lastState(1);
    GameObject& go = sprite("cap2game3");
    auto& label = GameObject::Create("Label", &go.transform());
    label.AddComponent<engine::ui::Text>();
    keepNavigatorBusy();
    NuvUtils::Navigator::getInstance().LoadLevel("x1");  // the navigator is not asked
    // Added after the label, because the text is checked without a step in between: the component
    // fills in its child as soon as it is added.
    go.AddComponent<DebugSceneButton>();
    EXPECT_EQ(label.GetComponent<engine::ui::Text>()->text, "cap2game3");
    ASSERT_TRUE(h.clickObject("cap2game3"));
    settle();
    EXPECT_EQ(scene(), "cap2game3");
    EXPECT_EQ(DebugBuildGameEndState::lastState(), -1);
}

TEST_F(MenuButtonsTest, TheStateIndicatorShowsTheLastGamesEnd) {
    struct Case {
        int lastState;
        engine::Color expected;
    };
    // Grey differs from both red and green in each of the compared channels, so a colour that was
    // left alone cannot be taken for one that was set.
    const engine::Color untouched{0.5f, 0.5f, 0.5f, 1};
    // -1 means no result yet and leaves the colour as it is. 1 gives green, while 0 and 2 both
    // give red.
    for (Case c : {Case{-1, untouched}, Case{1, {0, 1, 0, 1}}, Case{0, {1, 0, 0, 1}},
                   Case{2, {1, 0, 0, 1}}}) {
        SCOPED_TRACE(c.lastState);
        // This flag is static, so it is put to the same value before each component is made and
        // the cases do not depend on their order.
        DebugBuildStateIndicator::firstConstruct(false);
        DebugBuildGameEndState::lastState(c.lastState);
        GameObject& go = sprite("Indicator");
        go.GetComponent<engine::SpriteRenderer>()->color = untouched;
        go.AddComponent<DebugBuildStateIndicator>().sRenderer =
            go.GetComponent<engine::SpriteRenderer>();
        h.step();
        engine::Color shown = go.GetComponent<engine::SpriteRenderer>()->color;
        EXPECT_EQ(shown.r, c.expected.r);
        EXPECT_EQ(shown.g, c.expected.g);
        EXPECT_EQ(shown.b, c.expected.b);
        // Removes the object at once, so the next pass does not work beside a second object of the
        // same name. The reference must not be used after this.
        engine::DestroyImmediate(&go);
    }
}

// --- quitting, pages and folders -------------------------------------------------------------

TEST_F(MenuButtonsTest, TheCloseButtonQuitsOnAClickOrEscape) {
    sprite("Quit").AddComponent<InterfaceCloseButton>();
    h.step();
    // Rules out a button that asks to quit merely by starting.
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(h.clickObject("Quit"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MenuButtonsTest, TheCloseButtonQuitsOnEscape) {
    sprite("Quit").AddComponent<InterfaceCloseButton>();
    h.step();
    // No pointer is involved: the key works wherever the cursor is.
    h.pressKey(engine::KeyCode::Escape);
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(MenuButtonsTest, SiteAndStoreButtonsOpenThePublishersAddressesFromTheSettings) {
    // Overridden before the buttons start, so it makes no difference whether they read the
    // settings at their start or at the click.
    NuvUtils::ProductSettings::Override("publisherWebSiteUrl", "https://publisher.test");
    NuvUtils::ProductSettings::Override("publisherStoreUrl", "https://store.test/dev?id=7");
    sprite("Site").AddComponent<SiteButton>();
    // A button with its own address uses that instead of the setting. The positions keep the three
    // colliders apart, so each click reaches one button.
    sprite("Own", {-4, 0, 0}).AddComponent<SiteButton>().url = "https://other.test/page";
    sprite("Store", {4, 0, 0}).AddComponent<PlayStoreButton>();
    h.step();
    ASSERT_TRUE(h.clickObject("Site"));
    ASSERT_TRUE(h.clickObject("Own"));
    ASSERT_TRUE(h.clickObject("Store"));
    EXPECT_THAT(opened, ElementsAre("https://publisher.test", "https://other.test/page",
                                    "https://store.test/dev?id=7"));
}

TEST_F(MenuButtonsTest, AStoreButtonWithoutAnAddressSettingOpensNothing) {
    // Takes the setting away altogether. The click still arrives, but it ends in a warning and
    // opens no page.
    NuvUtils::ProductSettings::Override("publisherStoreUrl", std::nullopt);
    sprite("Store").AddComponent<PlayStoreButton>();
    h.step();
    ASSERT_TRUE(h.clickObject("Store"));
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(h.logs().messages(engine::LogType::Warning).empty());
}

TEST_F(MenuButtonsTest, TheFolderButtonHidesItselfAndOpensTheFolderBesideTheDataFolder) {
    auto& button = sprite("Folder").AddComponent<FolderButton>();
    h.step();
    EXPECT_FALSE(button.gameObject().activeSelf());
    std::string expected =
        std::filesystem::absolute(engine::Application::dataPath()).string() + "/../Resurse";
    EXPECT_EQ(button.FolderPath(), expected);
    // The button hid itself when it started. The step after this shows that it does so once: if it
    // hid on each frame or each activation, the click below would find nothing.
    button.gameObject().SetActive(true);
    h.step();
    ASSERT_TRUE(h.clickObject("Folder"));
    EXPECT_THAT(opened, ElementsAre(expected));
    EXPECT_THAT(h.logs().messages(engine::LogType::Log), Contains(expected));

    engine::Application::overridePlatform(engine::Platform::Windows);
    // The path is worked out on each call, so the new platform and folder name both show at once.
    // On Windows the separator before the folder is a backslash, giving "/..\Fise".
    button.folderName = "Fise";
    EXPECT_EQ(button.FolderPath(),
              std::filesystem::absolute(engine::Application::dataPath()).string() + "/..\\Fise");
}

// --- plain buttons ---------------------------------------------------------------------------

TEST_F(MenuButtonsTest, AnInterfaceButtonPutsTheCursorBackWhenThePointerLeaves) {
    GameObject& go = sprite("Button");
    auto& button = go.AddComponent<InterfaceButton>();
    // Both checks come before any step: adding the button is enough to attach the event system and
    // switch on capture of mouse moves.
    ASSERT_TRUE(go.GetComponent<NuvUtils::Events::MouseEventSystem>());
    EXPECT_TRUE(NuvUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents);
    // The count belongs to the whole application, so the test compares with its value before the
    // events rather than with 0.
    int before = engine::Application::cursorResets();
    button.HandleMouseEvent(&go, NuvUtils::Events::MouseEventType::CLICK);
    button.HandleMouseEvent(&go, NuvUtils::Events::MouseEventType::UP);
    EXPECT_EQ(engine::Application::cursorResets(), before);
    hover("Button");
    hoverNothing();
    EXPECT_EQ(engine::Application::cursorResets(), before + 1);
    // 8 is not an event type the button handles, and it must be refused with an exception instead
    // of being ignored.
    EXPECT_THROW(button.HandleMouseEvent(&go, static_cast<NuvUtils::Events::MouseEventType>(8)),
                 NuvUtils::ArgumentError);
}

TEST_F(MenuButtonsTest, NoColliderTakesTheObjectOutOfPointerHits) {
    GameObject& go = sprite("Decoration");
    go.AddComponent<NoCollider>();
    // The collider stays on the object and is merely disabled.
    EXPECT_FALSE(go.GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(MenuButtonsTest, AClickableButtonsPositionFollowsItsObject) {
    GameObject& go = sprite("Target", {2, 1, 0});
    auto& clickable = go.AddComponent<InterfaceClickableButton>();
    // The assigned value does not last: the object is at 2, so 2 is read back and not 9. The
    // second read shows that the position is taken from the object each time.
    clickable.Position({9, 9, 9});
    EXPECT_EQ(clickable.Position().x, 2);
    go.transform().position({-3, 1, 0});
    EXPECT_EQ(clickable.Position().x, -3);
}

// --- animated menu ---------------------------------------------------------------------------

class AnimatedMenuTest : public MenuButtonsTest {
  protected:
    InterfaceController& buildMenu() {
        auto& controller = GameObject::Create("Controller").AddComponent<InterfaceController>();
        controller._mouseOverClip = tone("hover", 2);
        controller._mouseOverTarget = &GameObject::Create("Marker").transform();
        // Both times are far longer than these tests run, a little over two seconds at most, so no
        // pulse starts by itself and disturbs the measured scales.
        controller._focusTime = 10;
        controller._focusRepeatTime = 10;
        for (auto [name, x] :
             {std::pair{"cap1", -4.0f}, std::pair{"cap2", 0.0f}, std::pair{"Songs", 4.0f}}) {
            // Two chapter buttons and one other, so each test can check both what applies to
            // chapters alone and what applies to all buttons.
            controller._clickableButtons.emplace_back(&sprite(name, {x, 0, 0}).transform());
        }
        // The controller starts in this step, so its fields and buttons have to be complete before
        // it.
        h.step();
        return controller;
    }
    static size_t hoverSounds() {
        return SoundManager::getInstance()->getAudibleSoundByName("hover").size();
    }
};

TEST_F(AnimatedMenuTest, ChapterButtonsGrowInOneAfterTheOther) {
    buildMenu();
    EXPECT_FLOAT_EQ(GameObject::Find("cap1")->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(GameObject::Find("Songs")->transform().localScale().x, 1) << "not a chapter";
    // At 0.65 s the first button has its full size and the second is still growing. It is done by
    // 0.75 s, so it runs at most 0.1 s behind.
    h.runFor(0.15f + 0.5f);  // the first starts after 0.15 s
    EXPECT_NEAR(GameObject::Find("cap1")->transform().localScale().x, 1, 1e-3);
    EXPECT_LT(GameObject::Find("cap2")->transform().localScale().x, 0.999f);
    h.runFor(0.1f);
    EXPECT_NEAR(GameObject::Find("cap2")->transform().localScale().x, 1, 1e-3);
    // The marker sits on the first chapter button before anything is hovered.
    EXPECT_EQ(GameObject::Find("Marker")->transform().parent(),
              &GameObject::Find("cap1")->transform());
}

TEST_F(AnimatedMenuTest, HoveringAChapterButtonTiltsItAndPlaysTheHoverSoundLeavingStraightensIt) {
    buildMenu();
    // Waits for the buttons to finish growing, so the hover is tested on a menu at rest.
    h.runFor(1);
    hover("cap2");
    h.runFor(0.3f);
    // Taken without its sign, as either direction of the 10 degrees is accepted.
    EXPECT_NEAR(std::abs(tilt("cap2")), 10, 0.01f);
    EXPECT_EQ(hoverSounds(), 1u);
    EXPECT_EQ(GameObject::Find("Marker")->transform().parent(),
              &GameObject::Find("cap2")->transform());

    hoverNothing();
    h.runFor(0.3f);
    EXPECT_NEAR(tilt("cap2"), 0, 0.01f);

    hover("Songs");
    h.runFor(0.3f);
    EXPECT_NEAR(std::abs(tilt("Songs")), 10, 0.01f) << "every button tilts";
    EXPECT_EQ(GameObject::Find("Marker")->transform().parent(),
              &GameObject::Find("cap2")->transform())
        << "the marker stays on chapter buttons";
}

TEST_F(AnimatedMenuTest, WhileASceneLoadsHoveringDoesNothing) {
    buildMenu();
    h.runFor(1);
    // Made busy only after the buttons have grown in, so the load blocks the hovering and not the
    // opening animation.
    keepNavigatorBusy();
    NuvUtils::Navigator::getInstance().LoadLevel("x1");
    hover("cap2");
    h.runFor(0.3f);
    EXPECT_FLOAT_EQ(tilt("cap2"), 0);
    EXPECT_EQ(hoverSounds(), 0u);
    // Still where it was at the start, so the ignored hover did not move it either.
    EXPECT_EQ(GameObject::Find("Marker")->transform().parent(),
              &GameObject::Find("cap1")->transform());
}

TEST_F(AnimatedMenuTest, TheFocusPulseSwellsTheChapterButtonsAndSettlesThemBack) {
    auto& controller = buildMenu();
    h.runFor(1);
    // Starts the pulse directly instead of waiting 10 seconds for it. After 0.3 s the buttons are
    // caught while enlarged, and another second brings them back to 1.
    controller.DoFocus();
    h.runFor(0.3f);
    float swollen = GameObject::Find("cap2")->transform().localScale().x;
    EXPECT_GT(swollen, 1.0f);
    EXPECT_FLOAT_EQ(GameObject::Find("Songs")->transform().localScale().x, 1);
    h.runFor(1);
    EXPECT_NEAR(GameObject::Find("cap1")->transform().localScale().x, 1, 1e-3);
    EXPECT_NEAR(GameObject::Find("cap2")->transform().localScale().x, 1, 1e-3);
}

// --- name sayer ------------------------------------------------------------------------------

TEST_F(MenuButtonsTest, TheNameSayerSaysTheObjectsNameWhileThePointerIsOverIt) {
    // Set before the sayers exist, since the first step is expected to carry it to the VOICE
    // layer.
    settings.voice = 0.6f;
    auto manager = SoundManager::getInstance();
    manager->addSound(tone("Vulpe", 3), "VOICE");
    // A second sound in the same layer, so the right one has to be picked by the object's name. No
    // sound is called "Arici", which makes that object the silent case.
    manager->addSound(tone("Urs", 3), "VOICE");
    NuvUtils::Events::MouseEventProccessor::Instance()->captureMouseMouveEvents = true;
    sprite("Vulpe").AddComponent<NameSayer>();
    auto& silent = sprite("Arici", {4, 0, 0}).AddComponent<NameSayer>();
    h.step();
    EXPECT_FLOAT_EQ(manager->getLayerByName("VOICE")->Volume(), 0.6f);

    hover("Vulpe");
    auto* sayer = GameObject::Find("Vulpe")->GetComponent<NameSayer>();
    ASSERT_TRUE(sayer->playingSound);
    EXPECT_EQ(sayer->playingSound->Name(), "Vulpe");
    EXPECT_TRUE(sayer->playingSound->isPlaying());
    // Keeps hold of the sound after the sayer lets go of it, so the test can tell a sound that was
    // stopped from one merely forgotten.
    auto said = sayer->playingSound;

    // One move both leaves the first object and enters the second. The first must stop its sound,
    // and the second must cope with having none without raising an exception.
    hover("Arici");
    EXPECT_FALSE(sayer->playingSound);
    EXPECT_FALSE(said->isPlaying());
    EXPECT_FALSE(silent.playingSound) << "no sound of that name";
    EXPECT_THAT(h.logs().messages(engine::LogType::Exception), IsEmpty());
}

}  // namespace
}  // namespace menus_test
