#include "src/data/SaveDataManager.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Statics.h"
#include "src/data/ProductFileNames.h"
#include "src/data/ResolutionText.h"
#include "src/data/SaveFileNode.h"
#include "src/data/SettingsFactory.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Data {
namespace {

constexpr const char* kVolumeRange = "Invalid value, must be between 0f and 1f!";
// The key an older format kept the mobile video mode under.
constexpr const char* kOldMobileVideoKey = "MOBILE_VIDEO_PLAYBACK_MODE";

struct StoreSlot {
    std::unique_ptr<SaveDataManager> owned;
    SaveDataManager* current = nullptr;
    ~StoreSlot() {
        // The store looks at this slot while it goes; it must find itself forgotten.
        current = nullptr;
        delete owned.release();
    }
};
StoreSlot& slot() {
    return engine::StaticSlot<StoreSlot>::get();
}

const std::string& key(SettingsType type) {
    // The names live as long as the program; keep one string per key.
    static const std::string keys[] = {
        ToString(SettingsType::RESOLUTION),
        ToString(SettingsType::BACKGROUND_VOLUME),
        ToString(SettingsType::SFX_VOLUME),
        ToString(SettingsType::VOICE_VOLUME),
        ToString(SettingsType::MOVIE_VOLUME),
        ToString(SettingsType::QUALITY),
        ToString(SettingsType::PLAYED_INTRO),
        ToString(SettingsType::OFFLINE_VIDEO),
        ToString(SettingsType::GGS_ASK_STATE),
        ToString(SettingsType::GGS_AUTO_LOGIN),
        "",
        "",
        ToString(SettingsType::PROMPT_FOR_UPDATE),
        ToString(SettingsType::ACCEPTED_PRIVACY_POLICY),
        ToString(SettingsType::VERSION),
        ToString(SettingsType::MOBILE_VIDEO_LOAD_MODE),
        ToString(SettingsType::ANDROID_VIDEO_API),
        "",
        ToString(SettingsType::WINDOWS_VIDEO_API),
    };
    return keys[static_cast<int>(type)];
}

// A name that reads as a decimal integer: blanks around it, an optional sign, digits.
bool isNumber(const std::string& name) {
    size_t begin = name.find_first_not_of(" \t\r\n");
    size_t end = name.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return false;
    }
    if (name[begin] == '+' || name[begin] == '-') {
        ++begin;
    }
    if (begin > end) {
        return false;
    }
    for (size_t i = begin; i <= end; ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return false;
        }
    }
    return true;
}

// A float widened to a 64-bit number, in that number's shortest text.
std::string widenedText(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<double>(value));
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void checkVolume(float value) {
    // A value that is not a number is no volume either.
    if (!(value >= 0.0f && value <= 1.0f)) {
        throw ArgumentError(kVolumeRange, "value");
    }
}

}  // namespace

SaveDataManager& SaveDataManager::getInstance() {
    StoreSlot& s = slot();
    if (!s.current) {
        s.owned = std::make_unique<SaveDataManager>();
    }
    return *s.current;
}

SaveDataManager* SaveDataManager::instance() {
    return engine::StaticSlot<StoreSlot>::exists() ? slot().current : nullptr;
}

SaveDataManager::SaveDataManager() {
    isFullScreen_ = true;
    slot().current = this;
    saveFile_ = std::make_unique<SaveFile>(ProductFileNames::SaveFileFolderName(),
                                           ProductFileNames::SettingsFileName(), true, false,
                                           nullptr, false);
    if (saveFile_->IsNewSaveFile()) {
        writeDefaults();
    }
    if ((*saveFile_)[key(SettingsType::VERSION)].AsInt() <= 10) {
        updateSaveFile();
    }
}

SaveDataManager::~SaveDataManager() {
    if (engine::StaticSlot<StoreSlot>::exists() && slot().current == this) {
        // A store made directly hands the place back to the one made on first use.
        StoreSlot& s = slot();
        s.current = s.owned && s.owned.get() != this ? s.owned.get() : nullptr;
    }
    SettingsFactory::Forget(this);
}

void SaveDataManager::writeDefaults() {
    SaveFile& f = *saveFile_;
    f.Set(key(SettingsType::RESOLUTION), ResolutionText::Format(getActualCurrentResolution()));
    f.Set(key(SettingsType::BACKGROUND_VOLUME), 0.126f);
    f.Set(key(SettingsType::SFX_VOLUME), 0.7f);
    f.Set(key(SettingsType::VOICE_VOLUME), 1.0f);
    f.Set(key(SettingsType::MOVIE_VOLUME), 1.0f);
    f.Set(key(SettingsType::QUALITY), engine::QualitySettings::GetQualityLevel());
    f.Set(key(SettingsType::PLAYED_INTRO), false);
    f.Set(key(SettingsType::GGS_ASK_STATE), true);
    f.Set(key(SettingsType::GGS_AUTO_LOGIN), true);
    f.Set(key(SettingsType::VERSION), SETTINGS_FILE_VERSION);
    f.Set(key(SettingsType::PROMPT_FOR_UPDATE), true);
    f.Set(key(SettingsType::ACCEPTED_PRIVACY_POLICY), false);
    f.Set(key(SettingsType::OFFLINE_VIDEO), false);
    f.Set(key(SettingsType::MOBILE_VIDEO_LOAD_MODE), 0);
    f.Set(key(SettingsType::ANDROID_VIDEO_API), static_cast<int>(AndroidVideoAPI::EXO_PLAYER));
    f.Set(key(SettingsType::WINDOWS_VIDEO_API), ToString(WindowsVideoAPI::FORCE_MF_HW));
    f.Flush();
}

void SaveDataManager::updateSaveFile() {
    SaveFile& f = *saveFile_;
    int v = f[key(SettingsType::VERSION)].AsInt();
    if (v <= 1) {
        f.Set(key(SettingsType::OFFLINE_VIDEO), false);
    }
    if (v <= 2) {
        f.Set(key(SettingsType::GGS_ASK_STATE), true);
    }
    if (v <= 3) {
        f.Set(key(SettingsType::GGS_AUTO_LOGIN), true);
    }
    if (v <= 5) {
        f.Set(key(SettingsType::PROMPT_FOR_UPDATE), true);
    }
    if (v <= 7) {
        f.Set(key(SettingsType::ACCEPTED_PRIVACY_POLICY), false);
    }
    if (v <= 8) {
        f.Set(key(SettingsType::MOBILE_VIDEO_LOAD_MODE), 0);
    }
    if (v <= 10 && f.HasFlag(kOldMobileVideoKey)) {
        f.Set(key(SettingsType::MOBILE_VIDEO_LOAD_MODE), f[kOldMobileVideoKey].AsInt());
    }
    f.Set(key(SettingsType::VERSION), SETTINGS_FILE_VERSION);
    f.Flush();
    engine::Debug::Log("Performed SaveFileUpdate");
}

void SaveDataManager::store(SettingsType type, const std::string& text) {
    saveFile_->Set(key(type), text);
    saveFile_->Flush();
    settingsChanged_.invoke(type);
}

void SaveDataManager::storeVolume(SettingsType type, float value, const char* layerName) {
    checkVolume(value);
    store(type, SaveFileNode::TextOf(value));
    if (layerName) {
        if (auto layer = Sound::SoundManager::getInstance()->getLayerByName(layerName)) {
            layer->Volume(value);
        }
    }
}

float SaveDataManager::readFloat(SettingsType type) {
    return (*saveFile_)[key(type)].AsFloat();
}
int32_t SaveDataManager::readInt(SettingsType type) {
    return (*saveFile_)[key(type)].AsInt();
}
bool SaveDataManager::readBool(SettingsType type) {
    return (*saveFile_)[key(type)].AsBool();
}
std::string SaveDataManager::readText(SettingsType type) {
    return (*saveFile_)[key(type)].Value();
}

float SaveDataManager::backgroundVolume() {
    return readFloat(SettingsType::BACKGROUND_VOLUME);
}
void SaveDataManager::backgroundVolume(float value) {
    storeVolume(SettingsType::BACKGROUND_VOLUME, value, "BACKGROUND");
}
float SaveDataManager::sfxVolume() {
    return readFloat(SettingsType::SFX_VOLUME);
}
void SaveDataManager::sfxVolume(float value) {
    storeVolume(SettingsType::SFX_VOLUME, value, "SFX");
}
float SaveDataManager::voiceVolume() {
    return readFloat(SettingsType::VOICE_VOLUME);
}
void SaveDataManager::voiceVolume(float value) {
    storeVolume(SettingsType::VOICE_VOLUME, value, "VOICE");
}
float SaveDataManager::MovieVolume() {
    return readFloat(SettingsType::MOVIE_VOLUME);
}
void SaveDataManager::MovieVolume(float value) {
    storeVolume(SettingsType::MOVIE_VOLUME, value, nullptr);
}

int32_t SaveDataManager::QualityLevel() {
    return readInt(SettingsType::QUALITY);
}
void SaveDataManager::QualityLevel(int32_t value) {
    int count = static_cast<int>(engine::QualitySettings::names().size());
    if (value < 0 || value >= count) {
        throw ArgumentError("Invalid value, must be between 0 and " + std::to_string(count) + "!",
                            "value");
    }
    store(SettingsType::QUALITY, SaveFileNode::TextOf(value));
}
std::string SaveDataManager::QualityLevelName() {
    const auto& names = engine::QualitySettings::names();
    int32_t level = QualityLevel();
    if (level < 0 || static_cast<size_t>(level) >= names.size()) {
        throw std::out_of_range("Quality level " + std::to_string(level) +
                                " is not one of the engine's quality levels");
    }
    return names[static_cast<size_t>(level)];
}

bool SaveDataManager::playedIntro() {
    return readBool(SettingsType::PLAYED_INTRO);
}
void SaveDataManager::playedIntro(bool value) {
    store(SettingsType::PLAYED_INTRO, SaveFileNode::TextOf(value));
}

engine::Resolution SaveDataManager::resolution() {
    return ResolutionText::Parse(readText(SettingsType::RESOLUTION));
}
void SaveDataManager::resolution(const engine::Resolution& value) {
    store(SettingsType::RESOLUTION, ResolutionText::Format(value));
}

bool SaveDataManager::OfflineVideoStorage() {
    return readBool(SettingsType::OFFLINE_VIDEO);
}
void SaveDataManager::OfflineVideoStorage(bool value) {
    store(SettingsType::OFFLINE_VIDEO, SaveFileNode::TextOf(value));
}
bool SaveDataManager::GGSAutoLogin() {
    return readBool(SettingsType::GGS_AUTO_LOGIN);
}
void SaveDataManager::GGSAutoLogin(bool value) {
    store(SettingsType::GGS_AUTO_LOGIN, SaveFileNode::TextOf(value));
}
bool SaveDataManager::GGSAskState() {
    return readBool(SettingsType::GGS_ASK_STATE);
}
void SaveDataManager::GGSAskState(bool value) {
    store(SettingsType::GGS_ASK_STATE, SaveFileNode::TextOf(value));
}
bool SaveDataManager::AcceptedPrivacyPolicy() {
    return readBool(SettingsType::ACCEPTED_PRIVACY_POLICY);
}
void SaveDataManager::AcceptedPrivacyPolicy(bool value) {
    store(SettingsType::ACCEPTED_PRIVACY_POLICY, SaveFileNode::TextOf(value));
}
int32_t SaveDataManager::MobileVideoLoadMode() {
    return readInt(SettingsType::MOBILE_VIDEO_LOAD_MODE);
}
void SaveDataManager::MobileVideoLoadMode(int32_t value) {
    store(SettingsType::MOBILE_VIDEO_LOAD_MODE, SaveFileNode::TextOf(value));
}

AndroidVideoAPI SaveDataManager::AndroidVideoAPI() {
    if (!saveFile_->HasFlag(key(SettingsType::ANDROID_VIDEO_API))) {
        return AndroidVideoAPI::EXO_PLAYER;
    }
    return static_cast<::NuvUtils::Data::AndroidVideoAPI>(readInt(SettingsType::ANDROID_VIDEO_API));
}
void SaveDataManager::AndroidVideoAPI(::NuvUtils::Data::AndroidVideoAPI value) {
    if (value == AndroidVideoAPI()) {
        return;
    }
    store(SettingsType::ANDROID_VIDEO_API, SaveFileNode::TextOf(static_cast<int>(value)));
}

WindowsVideoAPI SaveDataManager::WindowsVideoAPI() {
    if (!saveFile_->HasFlag(key(SettingsType::WINDOWS_VIDEO_API))) {
        return WindowsVideoAPI::FORCE_MF_HW;
    }
    return ParseWindowsVideoAPI(readText(SettingsType::WINDOWS_VIDEO_API));
}
void SaveDataManager::WindowsVideoAPI(::NuvUtils::Data::WindowsVideoAPI value) {
    store(SettingsType::WINDOWS_VIDEO_API, ToString(value));
}

engine::Resolution SaveDataManager::getActualCurrentResolution() {
    engine::Resolution current;
    current.width = engine::Screen::width();
    current.height = engine::Screen::height();
    current.refreshRate = 0;
    return current;
}

void SaveDataManager::SetCustomFlag(const std::string& name,
                                    const std::optional<CustomFlagValue>& value) {
    if (SettingsTypeFromName(name)) {
        throw ArgumentError(
            "Invalid custom flag name, cannot be the same as a flag name defined in "
            "SettingsType!",
            "name");
    }
    if (isNumber(name)) {
        throw ArgumentError("Custom flag name cannot be number.", "name");
    }
    if (!value) {
        throw ArgumentError(INVALID_CUSTOM_TYPE, "T");
    }
    std::string text = std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, float>) {
                return widenedText(v);
            } else {
                return SaveFileNode::TextOf(v);
            }
        },
        *value);
    saveFile_->Set(name, text);
    saveFile_->Flush();
}

bool SaveDataManager::GetCustomFlag(const std::string& name, CustomFlagValue& value) {
    if (!saveFile_->HasFlag(name)) {
        std::visit([](auto& v) { v = std::decay_t<decltype(v)>{}; }, value);
        engine::Debug::LogWarning("Custom flag was not defined, returning null/0/false");
        return false;
    }
    std::string text = (*saveFile_)[name].Value();
    std::visit(
        [&text](auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                v = text;
            } else if constexpr (std::is_same_v<V, int32_t>) {
                v = SaveFileNode::IntOf(text);
            } else if constexpr (std::is_same_v<V, bool>) {
                v = SaveFileNode::BoolOf(text);
            } else {
                v = SaveFileNode::FloatOf(text);
            }
        },
        value);
    return true;
}

}  // namespace NuvUtils::Data
