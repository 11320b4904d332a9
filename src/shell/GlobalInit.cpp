/*
 * Starts the product in stages. Awake adds the service components and loggers and waits for the
 * services to report; the handler then starts a coroutine that connects the settings, applies them
 * to quality and sound, and goes on through versionCheckDone to the logo video. Each stage starts
 * the next, so a stage that does not finish holds back the rest.
 */
#include "src/shell/GlobalInit.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/scene/Prefab.h"
#include "src/common/ProductSettings.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/data/net/ConnectivityChecker.h"
#include "src/logging/MainThreadTracker.h"
#include "src/logging/NUVLogger.h"
#include "src/logging/OnlineLogger.h"
#include "src/shell/LoadingScreen.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/Navigator.h"
#include "src/shell/ServicesInit.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/video/FullscreenPlayer.h"

namespace NuvUtils {

using Common::Logging::NUVLogger;

void GlobalInit::Awake() {
    engine::Application::runInBackground(true);
    gameObject().AddComponent<Common::Logging::MainThreadTracker>();
    auto& services = gameObject().AddComponent<ServicesInit>();
    // The rest of the start-up hangs on this event: DoGlobalInit is started from its handler.
    services.ServicesInitComplete.add(this, &GlobalInit::onServicesInitComplete);
    NUVLogger::Init();
    Common::Logging::OnlineLogger::InitializeInternalLogger();
    NUVLogger::RegisterLogger(std::make_shared<Common::Logging::OnlineLogger>());
    // Without it nothing can be saved, and each failure alone would not say why.
    if (!ProductSettings::Found()) {
        // The error is logged and not thrown, so the product still starts without its settings
        // file.
        engine::Debug::LogError("Product settings file " + ProductSettings::FilePath() +
                                " is missing: the save-file key and the publisher's addresses "
                                "are unknown, so settings and scores cannot be saved.");
    }
}

// The result is just logged; start-up goes on in the same way when the online services failed.
void GlobalInit::onServicesInitComplete(bool initialised) {
    engine::Debug::Log(std::string("Online services initialised: ") +
                       (initialised ? "True" : "False"));
    Video::FullscreenPlayer::isDebug(false);
    engine::Application::sleepTimeout(engine::SleepTimeout::NeverSleep);
    StartCoroutine(DoGlobalInit());
}

engine::Routine GlobalInit::DoGlobalInit() {
    co_await engine::EndOfFrame{};
    // Must come before the first Settings() call, as this sets the object that the factory hands
    // out. The quality, the volumes and later loadPrivacyPolicy depend on it.
    Data::SettingsFactory::SetSettingsReference(Data::SaveDataManager::getInstance());
    Data::ISettings* settings = Data::SettingsFactory::Settings();
    // The connection is checked just when videos are not stored offline.
    if (!settings->OfflineVideoStorage()) {
        Data::ConnectivityChecker::CheckInternet();
    }
    // Handed over before openLogo makes the first LoadLevel call of this sequence.
    Navigator::getInstance().setLoadingScreenTemplate<LoadingScreen>(loadingScreenTemplate);
    // The level is set only when it differs from the stored one, which spares a needless quality
    // change.
    if (engine::QualitySettings::GetQualityLevel() != settings->QualityLevel()) {
        engine::QualitySettings::SetQualityLevel(settings->QualityLevel());
    }
    auto manager = Sound::SoundManager::getInstance();
    const std::pair<const char*, float> volumes[] = {
        {Sound::SoundManager::BACKGROUND, settings->backgroundVolume()},
        {Sound::SoundManager::SFX, settings->sfxVolume()},
        {Sound::SoundManager::VOICE, settings->voiceVolume()},
    };
    for (const auto& [layer, volume] : volumes) {
        // A layer the manager does not know is skipped, and the other volumes are still applied.
        if (auto l = manager->getLayerByName(layer)) {
            l->Volume(volume);
        }
    }
    versionCheckDone(Data::VersionCheckState::OK);
}

// The state chooses the log line and nothing else: an outdated client or a failed check still goes
// on to the logo.
void GlobalInit::versionCheckDone(Data::VersionCheckState state) {
    switch (state) {
        case Data::VersionCheckState::OK:
            engine::Debug::Log("Client has right version.");
            break;
        case Data::VersionCheckState::NEWER_ON_SERVER:
            engine::Debug::Log("Server has newer version!");
            break;
        default:
            engine::Debug::Log("Version check failed, move on!");
            break;
    }
    openLogo();
}

void GlobalInit::openLogo() {
    // The movie is configured before the player scene is loaded, so the request already exists
    // when that scene starts.
    MovieConfig::Create("logo.mp4", "Interface", "Interface", /*skipable=*/false,
                        /*useLoadingScreen=*/false, /*showControlUI=*/false,
                        /*showRestartAndContinue=*/false, /*useActionListForNavigation=*/false,
                        MovieConfig::MovieType::FORCED_TEMP_FILE, /*hideBackButton=*/true);
    Navigator::getInstance().LoadLevel("VideoPlayer");
}

void GlobalInit::loadPrivacyPolicy() {
    Data::ISettings* settings = Data::SettingsFactory::Settings();
    // Missing settings count as not accepted, so in doubt the policy is shown.
    bool accepted = settings && settings->AcceptedPrivacyPolicy();
    Navigator::getInstance().LoadLevel(accepted ? "VideoPlayer" : "PrivacyPolicy");
}

}  // namespace NuvUtils
