/*
 * Runs the pipe levels one after another, each as a fresh copy of its template. A level reports
 * routes and clicks through events; a wrong route costs a life, while a good one locks touches and
 * moves the picture along the route. The end of that move raises the level index and starts a
 * fade. The next level is built while the fade covers the screen, and touches return once the fade
 * is gone. `canClick` and `_currentLevelIndex` carry this state between the callbacks.
 */
#include "src/games/PipeGameMain.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/sound/SoundManager.h"

namespace NuvUtils::Games {

void PipeGameMain::Start() {
    registerSounds(_goodFXClip, _badFXClip);
    _goodFXSoundclip = goodFXSound;
    _badFXSoundclip = badFXSound;
    if (_clickFXClip) {
        _clickFXSoundclip = Sound::SoundManager::getInstance()->addSound(_clickFXClip, "SFX");
    }
    // The levels are checked before the fade and the first copy exist, because ShowLevel and the
    // route code use the grid, station and first piece without further checks.
    if (std::string problem = levelProblem(); !problem.empty()) {
        failGame(problem);
        return;
    }
    createFade(
        "foreground9", [this] { OnFade(FadeState::VISIBLE); },
        [this] { OnFade(FadeState::INVISIBLE); });
    _fsScreen = fadeScreen;
    ShowLevel();
}

// Checks the levels in order and returns the first problem found. Level numbers in the text start
// at 1 but grid rows at 0: rows of 4, 4 and 3 cells give "grid row 2 holds 3 cells instead of 4".
// The hierarchy is read directly, so the grid need not have been set up yet.
std::string PipeGameMain::levelProblem() const {
    if (_pipeLevels.empty()) {
        return "The pipe game has no levels";
    }
    for (size_t i = 0; i < _pipeLevels.size(); ++i) {
        const PipeLevel* level = _pipeLevels[i].get();
        const std::string which = "Pipe level " + std::to_string(i + 1);
        if (!level) {
            return which + " is missing";
        }
        const PipeElementGrid* grid = level->_atachedGrid.get();
        const PipeGamePoint* station = level->_goodTarget.get();
        if (!grid || !station) {
            return which + " needs a grid and a station";
        }
        if (!station->firstPipe || !station->startPoint || !station->endPoint) {
            return which + ": its station needs a first piece, a start and an end";
        }
        // Every row holds as many cells as the first, and the first piece is one of them.
        const engine::Transform& rows = grid->transform();
        // A grid without rows gets width 0, which the test after the loops reports.
        const int width = rows.childCount() > 0 ? rows.GetChild(0)->childCount() : 0;
        bool firstFound = false;
        for (int r = 0; r < rows.childCount(); ++r) {
            const engine::Transform& row = *rows.GetChild(r);
            if (row.childCount() != width) {
                return which + ": grid row " + std::to_string(r) + " holds " +
                       std::to_string(row.childCount()) + " cells instead of " +
                       std::to_string(width);
            }
            for (int c = 0; c < row.childCount(); ++c) {
                const engine::GameObject& cell = row.GetChild(c)->gameObject();
                if (!cell.GetComponent<PipeElement>()) {
                    return which + ": cell " + cell.name + " is no pipe piece";
                }
                firstFound =
                    firstFound || cell.GetComponent<PipeElement>() == station->firstPipe.get();
            }
        }
        if (width == 0 || !firstFound) {
            return which + ": its first piece lies outside its grid";
        }
    }
    return {};
}

// Two flags are needed: the game drops route reports by its own, and the level ignores clicks by
// the other. The next level is a new copy with its own flag, so only the game's flag has to be set
// again after the fade.
void PipeGameMain::stopTouches() {
    canClick = false;
    if (_pipeLevel) {
        _pipeLevel->canClick = false;
    }
}

// Needs `_currentLevelIndex` to be within `_pipeLevels`; `at` throws otherwise. The template
// itself is never played, so its pieces keep their state. The listeners belong to the copy and
// must be added for each new one.
void PipeGameMain::ShowLevel() {
    if (_pipeLevel) {
        engine::Destroy(&_pipeLevel->gameObject());
        _pipeLevel = {};
    }
    const PipeLevel& original = *_pipeLevels.at(static_cast<size_t>(_currentLevelIndex));
    PipeLevel& level = engine::Instantiate(original);
    level.gameObject().name = original.gameObject().name;
    _pipeLevel = &level;
    level.gameObject().SetActive(true);
    level.OnPathCheck.add(this, &PipeGameMain::OnPathCheck);
    level.OnPipeClick.add(this, &PipeGameMain::OnPipeClick);
    level.OnLevelCompleteAction.add(this, &PipeGameMain::LevelComplete);
}

void PipeGameMain::OnPipeClick() {
    auto manager = Sound::SoundManager::getInstance();
    manager->CleanUp();
    if (_clickFXSoundclip) {
        manager->Play(_clickFXSoundclip);
    }
}

void PipeGameMain::OnPathCheck(bool goodPath, std::vector<engine::Vector3> positions,
                               Visual::ObjectSequence* bubu) {
    // From a good route until the end of the fade no report counts, so a second route cannot cost
    // a life or advance the game twice.
    if (!canClick) {
        return;
    }
    Sound::SoundManager::getInstance()->CleanUp();
    _bubu = bubu;
    if (goodPath) {
        goodRoute(std::move(positions), bubu);
    } else {
        wrongRoute(bubu);
    }
}

void PipeGameMain::wrongRoute(Visual::ObjectSequence* bubu) {
    loseLife(_lifeHud.get());
    show(bubu, 1);
    engine::Debug::Log("Bad1");
    playBadSound();
}

void PipeGameMain::goodRoute(std::vector<engine::Vector3> positions, Visual::ObjectSequence* bubu) {
    // Touches stop first: the level reads its flag between station checks and then skips the
    // stations still to come.
    stopTouches();
    playGoodSound();
    engine::Debug::Log("Good!");
    show(bubu, 2);
    if (bubu && !positions.empty()) {
        // The points are copied before they are moved into the tween, because EffectDone needs the
        // last one if it cuts the move short.
        _bubuPath = positions;
        _bubuMove = engine::Tweens::Path(bubu->transform(), std::move(positions),
                                         _pipeLevel ? _pipeLevel->bubuMoveSpeed : 5.4f)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([this] { EffectDone(); });
    } else {
        // Without a picture or points there is no move to wait for, so the game goes on at once.
        EffectDone();
    }
    showStars();
}

void PipeGameMain::showStars() {
    playSuccessEffect(_starsEffect, {0, 0, 0}, true, [] {});
}

void PipeGameMain::show(Visual::ObjectSequence* bubu, int child) {
    if (bubu) {
        bubu->setCurrentChildIndex(child);
    }
}

// Called when the line has been drawn. It only adds sound and stars; the step to the next level is
// left to EffectDone, so the line and the move may end in either order.
void PipeGameMain::LevelComplete() {
    playGoodSound();
    engine::Debug::Log("Good!");
    showStars();
}

void PipeGameMain::EffectDone() {
    if (_bubuMove.IsActive()) {
        // Jump to the end without running the completion a second time.
        _bubuMove.Kill(false);
        if (_bubu && !_bubuPath.empty()) {
            _bubu->transform().position(_bubuPath.back());
        }
    }
    _bubuMove = {};
    // With three levels, finishing the last raises the index from 2 to 3, which wins the game. The
    // fade below still runs, but OnFade then finds 3 not below 3 and builds no level.
    ++_currentLevelIndex;
    if (_currentLevelIndex >= static_cast<int>(_pipeLevels.size())) {
        winGame("END GAME GOOD!");
    }
    if (_fsScreen) {
        _fsScreen->FadeInOut(0.7f, 0.5f);
    }
}

void PipeGameMain::OnFade(FadeState state) {
    if (state == FadeState::VISIBLE) {
        if (_currentLevelIndex < static_cast<int>(_pipeLevels.size())) {
            ShowLevel();
        }
    } else if (state == FadeState::INVISIBLE) {
        canClick = true;
    }
}

}  // namespace NuvUtils::Games
