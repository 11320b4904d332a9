/*
 * Checks the sound manager from its creation to its replacement, with clips a few seconds long at
 * most and real playback on the test engine. Each test gets the manager through the fixture's
 * mgr() or getInstance, registers clips on a layer, plays them and then looks at the audibles, the
 * layers or the log. The manager is shared by all code in a test until something resets it, so
 * several tests keep a pointer to the old one to tell it from its successor. Refusals are checked
 * twice over: by the warning or exception, and by the absence of side effects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "src/common/Errors.h"
#include "src/sound/Module.h"
#include "src/sound/SoundManager.h"
#include "tests/src/sound/SoundTestSupport.h"

using namespace soundtest;
using engine::LogType;

namespace {

using SoundManagerTest = SoundTest;

// The listener is added before getInstance is first called, so it sees that creation. The second
// getInstance call returns the same manager and must not announce again, while a reset followed by
// getInstance must.
TEST_F(SoundManagerTest, EachNewManagerIsAnnouncedOnceWithFreshLayers) {
    std::vector<std::shared_ptr<SoundManager>> announced;
    // Recorded inside the callback, because the player object has to exist by the time listeners
    // run, not just once getInstance has returned.
    bool hadDefaultObject = false;
    SoundManager::OnSoundManagerCreated().add([&](const std::shared_ptr<SoundManager>& m) {
        announced.push_back(m);
        hadDefaultObject = m->DefaultObject() != nullptr;
    });

    auto first = SoundManager::getInstance();
    EXPECT_EQ(SoundManager::getInstance(), first);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], first);
    EXPECT_TRUE(hadDefaultObject);
    // Moves one layer away from the default, so the check for 1.0 on the second manager's layers
    // fails if volumes are carried over.
    first->getLayerByName(SoundManager::VOICE)->Volume(0.3f);

    SoundManager::reset();
    auto second = SoundManager::getInstance();
    // The first manager is still held here, so the new one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(second, first);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[1], second);
    for (const auto& layer : second->getLayers()) {
        EXPECT_FLOAT_EQ(layer->Volume(), 1.0f) << layer->Name();
    }
}

TEST_F(SoundManagerTest, StartsWithTheThreeStandardLayersAndItsPlayerObject) {
    auto m = mgr();
    std::vector<std::string> names;
    for (const auto& layer : m->getLayers()) {
        names.push_back(layer->Name());
    }
    // The order counts too: getLayers returns the layers in the order they were added.
    EXPECT_EQ(names, (std::vector<std::string>{"BACKGROUND", "VOICE", "SFX"}));
    EXPECT_EQ(m->defaultLayer, m->getLayerByName("SFX"));
    EXPECT_EQ(m->MaxAudioSourceThershold, 200);
    ASSERT_NE(m->DefaultObject(), nullptr);
    EXPECT_EQ(m->DefaultObject()->name, "DEFAULT_SOUND_PLAYER");
    EXPECT_EQ(m->getLayerByName("sfx"), nullptr);  // names match exactly
}

TEST_F(SoundManagerTest, DuplicateLayerNameIsRefusedWithItsName) {
    auto m = mgr();
    // The unary plus turns each lambda into a plain function pointer. Both then have one type,
    // which the braced list needs. The two entries cover adding by name and adding a ready-made
    // layer.
    for (auto add : {+[](SoundManager& s) { s.addLayer("VOICE"); },
                     +[](SoundManager& s) { s.addLayer(std::make_shared<SoundLayer>("VOICE")); }}) {
        try {
            add(*m);
            FAIL() << "no error";
        } catch (const NuvUtils::ArgumentError& e) {
            EXPECT_STREQ(e.what(),
                         "Layer names should be unique, layer with name VOICE already exists.");
        }
        // Neither refused form may leave a fourth layer behind.
        EXPECT_EQ(m->getLayers().size(), 3u);
    }
    auto music = m->addLayer("MUSIC");
    // A new name goes to the end of the list, and the returned layer is the very object stored
    // there.
    EXPECT_EQ(m->getLayers().back(), music);
    EXPECT_TRUE(music->isActive());
}

TEST_F(SoundManagerTest, LayerVolumeIsClampedAndAlwaysNotified) {
    auto layer = mgr()->getLayerByName(SoundManager::VOICE);
    std::vector<float> heard;
    layer->VolumeChangedEvent.add([&](float v) { heard.push_back(v); });
    struct Case {
        float set, stored;
    };
    // 1.5 is stored as 1, -0.2 as 0, and 0.4 is set twice. The repeat changes nothing in the layer
    // but must still raise the event, hence four entries in heard.
    for (Case c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}, Case{0.4f, 0.4f}}) {
        layer->Volume(c.set);
        EXPECT_FLOAT_EQ(layer->Volume(), c.stored) << c.set;
    }
    // Listeners get the clamped value, not the one passed in. Exact comparison works because no
    // arithmetic touches these floats beyond clamping.
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.0f, 0.4f, 0.4f}));
}

TEST_F(SoundManagerTest, LayerVolumeReachesItsPlayingSoundsTimesTheirShare) {
    auto m = mgr();
    // The share is set before playing: 0.5 x layer volume 1.0 gives the 0.5 expected from the new
    // audible.
    auto voice = m->addSound(clip("hello", 5), SoundManager::VOICE);
    voice->RelativeVolume(0.5f);
    auto effect = m->addSound(clip("pop", 5));
    auto a = m->Play(voice);
    auto b = m->Play(effect);
    EXPECT_FLOAT_EQ(a->ActualVolume(), 0.5f);

    // Share 0.5 x layer 0.6 gives 0.3. The effect is on the default layer and stays at 1.0.
    m->getLayerByName(SoundManager::VOICE)->Volume(0.6f);
    EXPECT_FLOAT_EQ(a->ActualVolume(), 0.3f);
    EXPECT_FLOAT_EQ(b->ActualVolume(), 1.0f);  // another layer

    // With the link switched off, raising the layer to 1.0 would have given 0.5, but the audible
    // keeps 0.3. Once it is switched on again, the next layer change applies: 0.5 x 0.2 = 0.1.
    a->UpdateVolumeFromLayer(false);
    m->getLayerByName(SoundManager::VOICE)->Volume(1.0f);
    EXPECT_FLOAT_EQ(a->ActualVolume(), 0.3f);
    a->UpdateVolumeFromLayer(true);
    m->getLayerByName(SoundManager::VOICE)->Volume(0.2f);
    EXPECT_FLOAT_EQ(a->ActualVolume(), 0.1f);

    // A new source starts at share x layer volume; a share change waits for the next change.
    voice->RelativeVolume(2.0f);
    // The share is clamped as well, so 2.0 becomes 1.0. The audible already playing stays at 0.1,
    // while a new one starts at 1.0 x 0.2 = 0.2.
    EXPECT_FLOAT_EQ(voice->RelativeVolume(), 1.0f);
    EXPECT_FLOAT_EQ(a->ActualVolume(), 0.1f);
    EXPECT_FLOAT_EQ(m->Play(voice)->ActualVolume(), 0.2f);
}

TEST_F(SoundManagerTest, SourcesMadeAfterTheMixerIsSetUseIt) {
    auto m = mgr();
    auto s = sound("pop", 1);
    // Played before any mixer is set. Its source must keep a null group afterwards, since setMixer
    // does not reach back to existing sources.
    auto before = m->Play(s);
    auto group = engine::AudioMixerGroup::Create("Master");
    SoundManager::setMixer(group);
    auto after = m->Play(s);
    EXPECT_EQ(before->source->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(after->source->outputAudioMixerGroup(), group);
    EXPECT_EQ(SoundManager::mixer(), group);
}

TEST_F(SoundManagerTest, AddingASoundToAnotherLayerMovesIt) {
    auto m = mgr();
    auto sfx = m->getLayerByName(SoundManager::SFX);
    auto voice = m->getLayerByName(SoundManager::VOICE);
    // No layer is named, so the clip lands on the default layer, which is SFX.
    auto s = m->addSound(clip("bell", 1));
    EXPECT_EQ(s->ParentLayer(), sfx);
    EXPECT_TRUE(sfx->hasSound(s));
    EXPECT_EQ(sfx->getSoundByName("bell"), s);

    // A sound belongs to one layer at a time. Adding it to a second must take it off the first,
    // both by object and by name, and update its parent.
    voice->addSound(s);
    EXPECT_EQ(s->ParentLayer(), voice);
    EXPECT_FALSE(sfx->hasSound(s));
    EXPECT_FALSE(sfx->hasSound("bell"));
    EXPECT_EQ(voice->getSoundList(), (std::vector<std::shared_ptr<SoundClip>>{s}));

    // The parent setter works from the sound's side and has to keep the layer's list in step: null
    // removes the sound from its layer, and a layer adds it there.
    s->ParentLayer(nullptr);
    EXPECT_EQ(s->ParentLayer(), nullptr);
    EXPECT_FALSE(voice->hasSound(s));
    s->ParentLayer(sfx);
    EXPECT_TRUE(sfx->hasSound(s));
    EXPECT_EQ(sfx->getSoundByName("nothing"), nullptr);
}

TEST_F(SoundManagerTest, AddSoundsKeepsOrderAndAnUnknownLayerRegistersNothing) {
    auto m = mgr();
    auto added = m->addSounds({clip("a", 1), clip("b", 1)}, SoundManager::VOICE);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0]->Name(), "a");
    EXPECT_EQ(added[1]->Name(), "b");
    EXPECT_EQ(m->getLayerByName(SoundManager::VOICE)->getSoundList(), added);
    // Leaving out the layer sends the whole batch to the default layer.
    EXPECT_EQ(m->addSounds({clip("c", 1)})[0]->ParentLayer(), m->defaultLayer);

    EXPECT_THROW(m->addSound(clip("d", 1), "MUSIC"), NuvUtils::ArgumentError);
    EXPECT_THROW(m->addSounds({clip("e", 1)}, "MUSIC"), NuvUtils::ArgumentError);
    // The typed empty pointer makes this a call with a layer rather than a layer name; a null
    // layer is refused like an unknown name.
    EXPECT_THROW(m->addSound(clip("f", 1), std::shared_ptr<SoundLayer>()), NuvUtils::ArgumentError);
    size_t registered = 0;
    for (const auto& layer : m->getLayers()) {
        registered += layer->getSoundList().size();
    }
    // Only a, b and c count. A higher total would mean that d, e or f was put on some layer before
    // its call threw.
    EXPECT_EQ(registered, 3u);
}

TEST_F(SoundManagerTest, RefusedPlaysWarnAndReturnNothing) {
    auto m = mgr();
    // A layer made on its own accepts sounds, but the manager refuses to play them until addLayer
    // takes it in.
    auto unmanaged = std::make_shared<SoundLayer>("X");
    auto onX = std::make_shared<SoundClip>(clip("drum", 1));
    unmanaged->addSound(onX);
    auto loose = std::make_shared<SoundClip>(clip("flute", 1));
    auto ok = sound("bell", 1);
    auto& other = engine::GameObject::Create("Speaker");
    // The reference outlives its object on purpose: a destroyed target must be treated like a null
    // one, with the same blank name in the warning.
    engine::Ref<engine::GameObject> gone = &engine::GameObject::Create("Gone");
    engine::DestroyImmediate(gone.get());

    struct Case {
        std::shared_ptr<SoundClip> sound;
        engine::Ref<engine::GameObject> on;
        std::string warning;
    };
    // The first warning joins the sound's name and the object's name with a comma and leaves the
    // absent one blank. The layer checks are reached only with a valid sound and object.
    std::vector<Case> cases = {
        {nullptr, &other, "Invalid parameters:,Speaker"},
        {ok, nullptr, "Invalid parameters:bell,"},
        {ok, gone, "Invalid parameters:bell,"},
        {loose, &other, "Cannot play flute because it's not on a layer!"},
        {onX, &other,
         "Cannot play drum because its layer is not managed by SoundManager, returning null."},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison below proves that exactly one warning was
        // written, and the right one.
        h.logs().clear();
        EXPECT_EQ(m->Play(c.sound, c.on, false), nullptr) << c.warning;
        EXPECT_EQ(h.logs().messages(LogType::Warning), std::vector<std::string>{c.warning});
    }
    // A refusal must come before any work: nothing is listed as persistent, no audio source is
    // added to the speaker, and the foreign layer stays inactive.
    EXPECT_TRUE(m->persistentAudibleList.empty());
    EXPECT_EQ(sourcesOn(other), 0u);
    EXPECT_FALSE(unmanaged->isActive());

    // A sound without a layer is refused silently by its own Play.
    h.logs().clear();
    EXPECT_EQ(loose->Play(), nullptr);
    EXPECT_TRUE(h.logs().entries().empty());

    // Once managed, the layer's sounds play.
    m->addLayer(unmanaged);
    EXPECT_TRUE(unmanaged->isActive());
    EXPECT_NE(m->Play(onX, &other, false), nullptr);
}

TEST_F(SoundManagerTest, SoundsOfAResetManagerCountAsOnAnUnmanagedLayer) {
    auto old = sound("bell", 1);
    SoundManager::reset();
    auto fresh = mgr();
    // The sound still has its former layer, so the refusal names an unmanaged layer rather than a
    // missing one.
    EXPECT_EQ(old->Play(), nullptr);
    EXPECT_EQ(h.logs().messages(LogType::Warning),
              std::vector<std::string>{
                  "Cannot play bell because its layer is not managed by SoundManager, returning "
                  "null."});
    // Put on a layer of the new manager, it plays again.
    fresh->defaultLayer->addSound(old);
    EXPECT_NE(old->Play(), nullptr);
}

TEST_F(SoundManagerTest, SoundClipPlayRegistersItselfOnItsLayerAndPlaysOnTheDefaultObject) {
    auto m = mgr();
    auto s = sound("bell", 1);
    // Empties the layer's list directly, which leaves the sound's own link to the layer in place.
    // Play has to notice the gap and put the sound back.
    m->defaultLayer->sounds.clear();
    auto audible = s->Play();
    ASSERT_NE(audible, nullptr);
    EXPECT_TRUE(m->defaultLayer->hasSound(s));
    EXPECT_EQ(audible->targetObject.get(), m->DefaultObject());
    EXPECT_TRUE(audible->isPlaying());
}

TEST_F(SoundManagerTest, DefaultObjectIsReplacedAndItsDestructionResetsTheManager) {
    int created = 0;
    SoundManager::OnSoundManagerCreated().add([&](const auto&) { ++created; });
    auto m = mgr();
    // No sound played on it yet: a new object, same manager.
    engine::DestroyImmediate(m->DefaultObject());
    EXPECT_EQ(mgr(), m);
    ASSERT_NE(m->DefaultObject(), nullptr);
    EXPECT_EQ(m->DefaultObject()->name, "DEFAULT_SOUND_PLAYER");
    EXPECT_EQ(created, 1);

    // Once a sound played there, its processor resets the manager when the object goes.
    m->Play(sound("bell", 1));
    ASSERT_NE(m->DefaultObject()->GetComponent<SoundManagerEventProccessor>(), nullptr);
    engine::DestroyImmediate(m->DefaultObject());
    // The old manager is still held by m, so a different pointer means a new manager; the creation
    // count rises from 1 to 2.
    EXPECT_NE(mgr(), m);
    EXPECT_EQ(created, 2);
}

TEST_F(SoundManagerTest, LoadingAnotherSceneGivesAFreshManager) {
    h.registerScene("First", [](engine::Scene&) {});
    h.registerScene("Second", [](engine::Scene&) {});
    h.loadScene("First");
    auto m = mgr();
    // Gives the player object its processor before the scene changes. The next manager must then
    // have its own player object and none of the old audibles.
    m->Play(sound("bell", 1));
    h.loadScene("Second");
    auto next = mgr();
    EXPECT_NE(next, m);
    ASSERT_NE(next->DefaultObject(), nullptr);
    EXPECT_TRUE(next->getAudibleSounds().empty());
}

TEST_F(SoundManagerTest, QueriesSeeThePlayingSoundsByNameAndLayer) {
    auto m = mgr();
    auto bell = sound("bell", 5);
    auto hello = m->addSound(clip("hello", 5), SoundManager::VOICE);
    // Playing one clip twice makes two separate audibles. No frames run in this test, so none can
    // finish and the lists depend on play order alone.
    auto b1 = m->Play(bell);
    auto b2 = m->Play(bell);
    auto v = m->Play(hello);
    EXPECT_EQ(m->getAudibleSounds(), (std::vector<std::shared_ptr<AudibleSound>>{b1, b2, v}));
    EXPECT_EQ(m->getAudibleSoundByName("bell"),
              (std::vector<std::shared_ptr<AudibleSound>>{b1, b2}));
    EXPECT_EQ(m->getAudibleSoundsByLayer("VOICE"), std::vector<std::shared_ptr<AudibleSound>>{v});
    EXPECT_EQ(m->getAudibleSoundsByLayer(m->defaultLayer),
              (std::vector<std::shared_ptr<AudibleSound>>{b1, b2}));
    EXPECT_TRUE(m->IsPlaying(bell));

    // Stops every audible and also empties the list, so neither the queries nor the audibles
    // themselves report anything as playing.
    m->StopAll();
    EXPECT_TRUE(m->getAudibleSounds().empty());
    EXPECT_FALSE(m->IsPlaying(bell));
    EXPECT_FALSE(b1->isPlaying());
    EXPECT_FALSE(v->isPlaying());
}

TEST_F(SoundManagerTest, ProcessorIsAddedOnceAndRegisteredForScenes) {
    auto m = mgr();
    auto& speaker = engine::GameObject::Create("Speaker");
    auto* p = m->getProcessor(&speaker);
    ASSERT_NE(p, nullptr);
    // Asking again returns the processor already on the object rather than adding a second; a null
    // object gives null.
    EXPECT_EQ(m->getProcessor(&speaker), p);
    EXPECT_EQ(m->getProcessor(nullptr), nullptr);
    // Called twice because registering the module again must do no harm.
    NuvUtils::Sound::registerModule();
    NuvUtils::Sound::registerModule();
    EXPECT_NE(engine::ComponentRegistry::find("SoundManagerEventProccessor"), nullptr);
}

}  // namespace
