/*
 * Stores game scores in a SaveFile and lists them by game number. Each change is set in the
 * document and flushed at once. The two list queries share collect, which filters the document's
 * keys by prefix, has sceneNameHandler split each into chapter and game, and places the score at
 * game minus 1. Clearing removes the copy behind each storage layer it recognises, then reopens
 * the document.
 */
#include "src/data/ScoreKeeper.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Preferences.h"
#include "engine/core/Statics.h"
#include "src/common/Errors.h"
#include "src/data/AndroidSaveFileIO.h"
#include "src/data/FallbackSaveFileIO.h"
#include "src/data/ProductFileNames.h"
#include "src/data/SaveFileNode.h"
#include "src/data/StandaloneSaveFileIO.h"

namespace NuvUtils::Data {
namespace {
// This key lives in the same document as the game keys, so no game may use it as its name.
constexpr const char* kProfileKey = "profile";

struct CurrentKeeper {
    std::unique_ptr<ScoreKeeper> keeper;
};
CurrentKeeper& current() {
    return engine::StaticSlot<CurrentKeeper>::get();
}
}  // namespace

ScoreKeeper& ScoreKeeper::createInstance(const std::string& profileName, bool saveHighScoreOnly,
                                         std::shared_ptr<ISceneNameHandler> handler) {
    auto keeper = std::make_unique<ScoreKeeper>(profileName, saveHighScoreOnly, std::move(handler));
    // The new keeper is fully built before it replaces the old one, so a constructor that throws
    // leaves the old one current. References to the old keeper dangle after this line.
    current().keeper = std::move(keeper);
    return *current().keeper;
}

ScoreKeeper& ScoreKeeper::getInstance() {
    if (!current().keeper) {
        throw InvalidOperationError("ScoreKeeper not initalized!");
    }
    return *current().keeper;
}

void ScoreKeeper::CleanUp() {
    current().keeper.reset();
}

ScoreKeeper::ScoreKeeper(const std::string& profileName, bool saveHighScoreOnly,
                         std::shared_ptr<ISceneNameHandler> handler)
    : profileName(profileName),
      highScoreOnly(saveHighScoreOnly),
      sceneNameHandler(std::move(handler)) {
    // Must follow the initialisers, because open derives the document name from profileName.
    open();
}

void ScoreKeeper::open() {
    saveFile_ = std::make_unique<SaveFile>(ProductFileNames::SaveFileFolderName(), documentName(),
                                           true, false, nullptr, false);
    saveFile_->Set(kProfileKey, profileName);
    saveFile_->Flush();
}

void ScoreKeeper::setScore(const std::string& game, float score) {
    // HasFlag comes first because a missing score reads as 0: without it, a first score of 0 or -5
    // would be refused. With 80 stored and highScoreOnly set, 80 is dropped and 81 is written.
    if (saveFile_->HasFlag(game) && highScoreOnly && score <= (*saveFile_)[game].AsFloat()) {
        return;
    }
    saveFile_->Set(game, score);
    saveFile_->Flush();
}

void ScoreKeeper::setScore(const std::string& game, int32_t score) {
    // The cast selects the float overload; without it this method would call itself forever. Whole
    // numbers up to 16777216 convert exactly.
    setScore(game, static_cast<float>(score));
}

float ScoreKeeper::getScore(const std::string& game) {
    return (*saveFile_)[game].AsFloat();
}

std::vector<float> ScoreKeeper::getScoresForCap(int cap, int expected) {
    // The prefix "cap1" also matches cap12game3, so the chapter number goes along for collect to
    // compare after parsing.
    return collect("cap" + std::to_string(cap), expected, cap);
}

std::vector<float> ScoreKeeper::getScoresStartingWith(const std::string& startWith,
                                                      int expectedCount) {
    return collect(startWith, expectedCount, std::nullopt);
}

std::vector<float> ScoreKeeper::collect(const std::string& startWith, int expectedCount,
                                        std::optional<int> chapter) {
    // Checked before the cast to size_t, which would turn -1 into an enormous length.
    if (expectedCount < 0) {
        throw ArgumentError("expectedCount cannot be negative.", "expectedCount");
    }
    std::vector<float> scores(static_cast<size_t>(expectedCount), 0.0f);
    bool ignoredAny = false;
    for (const std::string& key : saveFile_->Flags()) {
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        if (key.rfind(startWith, 0) != 0) {
            continue;
        }
        std::array<int, 2> numbers = sceneNameHandler->parse(key);
        if (chapter && numbers[0] != *chapter) {
            continue;
        }
        int index = numbers[1] - 1;
        if (index < 0) {
            throw std::out_of_range("Game number of " + key + " is below 1");
        }
        // With 3 expected, game 103 is still listed and game 104 is ignored. The 64-bit sum cannot
        // overflow even when expectedCount is near the int limit.
        if (static_cast<int64_t>(numbers[1]) >
            static_cast<int64_t>(expectedCount) + MAX_GAMES_BEYOND_EXPECTED) {
            ignoredAny = true;
            continue;
        }
        // Games in between stay 0: with 3 expected and game 5 found, the list grows to 5 entries
        // and entry 3 is 0.
        if (scores.size() < static_cast<size_t>(index) + 1) {
            scores.resize(static_cast<size_t>(index) + 1, 0.0f);
        }
        // Without a chapter filter, keys of different chapters with the same game number share an
        // entry, and the one Flags lists last stays.
        scores[static_cast<size_t>(index)] = (*saveFile_)[key].AsFloat();
    }
    // The list starts at the expected length, so missing games cause no warning; only games past
    // that length do.
    if (ignoredAny || scores.size() != static_cast<size_t>(expectedCount)) {
        engine::Debug::LogWarning("Saved scores count and expectedCount do not match!");
    }
    return scores;
}

void ScoreKeeper::removeStoredCopies() {
    const std::string name = saveFile_->Name();
    const std::string folder = saveFile_->Folder();
    std::error_code ignored;
    for (const auto& layer : saveFile_->IOLayers()) {
        if (dynamic_cast<AndroidSaveFileIO*>(layer.get())) {
            // The error code keeps a failed removal from throwing, and a file that is already gone
            // is no error.
            std::filesystem::remove(AndroidSaveFileIO::PathOf(name), ignored);
        } else if (auto* standalone = dynamic_cast<StandaloneSaveFileIO*>(layer.get())) {
            // A write still queued would bring the old scores back after the removal.
            StandaloneSaveFileIO::WaitForPendingWrites();
            std::filesystem::remove(standalone->PathOf(folder, name), ignored);
        } else if (dynamic_cast<FallbackSaveFileIO*>(layer.get())) {
            engine::Preferences::DeleteKey(name);
            engine::Preferences::Save();
        }
    }
}

void ScoreKeeper::ClearSavedData() {
    // Removal comes first, since open flushes a new document that would otherwise be deleted
    // again.
    removeStoredCopies();
    open();
}

}  // namespace NuvUtils::Data
