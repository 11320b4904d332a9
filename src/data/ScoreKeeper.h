#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/SaveFile.h"
#include "src/shell/ISceneNameHandler.h"

namespace NuvUtils::Data {

// One score per game for a named player profile, in a save file of its own
// (profile + "_points.sav"), keyed by the game's scene name (cap3game2). It keeps either every
// latest score or only the best. One keeper is current at a time. Main thread only.
class ScoreKeeper {
  public:
    // Makes a new keeper and makes it current, replacing any previous one.
    static ScoreKeeper& createInstance(const std::string& profileName, bool saveHighScoreOnly,
                                       std::shared_ptr<ISceneNameHandler> handler);
    // The current keeper; InvalidOperationError "ScoreKeeper not initalized!" when none.
    static ScoreKeeper& getInstance();
    // Forgets the current keeper (its document stays stored).
    static void CleanUp();

    // Opens the profile's score document and writes the profile name into it.
    ScoreKeeper(const std::string& profileName, bool saveHighScoreOnly,
                std::shared_ptr<ISceneNameHandler> handler);
    ScoreKeeper(const ScoreKeeper&) = delete;
    ScoreKeeper& operator=(const ScoreKeeper&) = delete;

    // Stores the score of `game` and flushes, unless only best scores are kept and it is not
    // better than the stored one.
    void setScore(const std::string& game, float score);
    void setScore(const std::string& game, int32_t score);
    // The stored score of `game`; 0 when there is none.
    float getScore(const std::string& game);
    // The scores of chapter `cap` by game number (entry 0 is game 1), at least `expected`
    // entries. Only keys whose chapter is `cap` count: chapter 1 does not take chapter 12.
    std::vector<float> getScoresForCap(int cap, int expected);
    // The scores of every key that begins with `startWith`, by game number, at least
    // `expectedCount` entries; warns when more were found. A key the handler cannot parse
    // raises its error; a game number below 1 raises std::out_of_range.
    std::vector<float> getScoresStartingWith(const std::string& startWith, int expectedCount);
    // Removes every stored copy of the document and starts it again with the profile only.
    void ClearSavedData();

    // The score document.
    SaveFile& saveFile() { return *saveFile_; }

    // The profile the scores belong to.
    std::string profileName;
    // True: a new score replaces a stored one only when it is higher.
    bool highScoreOnly = false;
    // Turns score keys into [chapter, game].
    std::shared_ptr<ISceneNameHandler> sceneNameHandler;

    // How far past the expected count a stored game number may go and still be listed; keys
    // beyond it are ignored (with the count warning), so a damaged or forged key cannot make
    // the list huge.
    static constexpr int MAX_GAMES_BEYOND_EXPECTED = 100;

  private:
    std::string documentName() const { return profileName + "_points.sav"; }
    void open();
    void removeStoredCopies();
    std::vector<float> collect(const std::string& startWith, int expectedCount,
                               std::optional<int> chapter);

    std::unique_ptr<SaveFile> saveFile_;
};

}  // namespace NuvUtils::Data
