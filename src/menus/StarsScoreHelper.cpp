/*
 * Holds the last score and the getter that converts it in one shared slot. A game stores its score
 * first; GetScore then passes it through the getter in force at that moment.
 */
#include "src/menus/StarsScoreHelper.h"

#include "engine/core/Statics.h"
#include "src/menus/DefaultStarsScoreGeter.h"

namespace NuvUtils::Interface {
namespace {
struct Stars {
    int lastScore = 0;
    std::shared_ptr<IStarsScoreGeter> geter;
};
Stars& stars() {
    return engine::StaticSlot<Stars>::get();
}
}  // namespace

int StarsScoreHelper::LastScore() {
    return stars().lastScore;
}
void StarsScoreHelper::LastScore(int score) {
    stars().lastScore = score;
}

std::shared_ptr<IStarsScoreGeter> StarsScoreHelper::iGeter() {
    Stars& s = stars();
    if (!s.geter) {
        s.geter = std::make_shared<DefaultStarsScoreGeter>();
    }
    return s.geter;
}
// Passing null has the same effect as ResetScoreGeter.
void StarsScoreHelper::iGeter(std::shared_ptr<IStarsScoreGeter> geter) {
    stars().geter = std::move(geter);
}

void StarsScoreHelper::ResetScoreGeter() {
    stars().geter = nullptr;
}

int StarsScoreHelper::GetScore() {
    // iGeter() fills an empty slot, so there is a getter to call even after a reset.
    return iGeter()->GetScore(LastScore());
}

}  // namespace NuvUtils::Interface
