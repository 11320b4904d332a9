/*
 * Declares the state and handlers of a question game whose answers are picture sequences. The
 * touch gate is canClick: acceptsTouches() returns it and stopTouches() clears it, so code that
 * knows only GameFrame can close input here. The scene fields are set from outside, while the
 * state fields carry one question over to the next.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// An animal is shown at the top; the child finds its silhouette among the slots below.
class FindTheRightSquarel : public GameFrame {
  public:
    FindTheRightSquarel() = default;
    FindTheRightSquarel(const FindTheRightSquarel&) = default;

    void Start() override;

    void DoAsk();
    void OnSquarrelClick(Visual::ObjectSequence* slot, Events::MouseEventType type);
    void GoodEffectDone();
    // Tints the slot's shown picture and hands it to the slot's hover.
    void ColorizeSquarrel(Visual::ObjectSequence& slot, engine::Color color, bool hover);

    // Scene.
    std::vector<std::shared_ptr<engine::AudioClip>> _clips;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    engine::Ref<GameUtil::LifeHUD> lifeHUD;
    std::shared_ptr<engine::Prefab> goodEffect;
    engine::Ref<Visual::ObjectSequence> topSquarrel;
    std::vector<engine::Ref<Visual::ObjectSequence>> bottomSquarrels;
    int toAsk = 5;

    // State.
    int asked = 0;
    // Empty until it is filled, so it must not be dereferenced before a range to draw from is
    // known.
    std::optional<GameUtil::Randomizer> rndSquarrel;
    // The index fields start at -1, which is no valid vector index, so it can stand for nothing
    // chosen yet.
    int currentSquarrelIndex = -1;
    int goodBottomSquarrelIndex = -1;
    int previousGoodBottomSquarrelIndex = -1;
    std::vector<engine::Ref<Visual::ObjectSequence>> clickedSquarrels;
    // Starts false, so touches stay closed until a question opens them.
    bool canClick = false;

  protected:
    bool acceptsTouches() const override { return canClick; }
    void stopTouches() override { canClick = false; }

  private:
    int drawGoodSlot() const;
};

}  // namespace NuvUtils::Games
