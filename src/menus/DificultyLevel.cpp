/*
 * Holds the chosen difficulty in one static slot for all callers; it reads 0 until a choice is
 * stored.
 */
#include "src/menus/DificultyLevel.h"

#include "engine/core/Statics.h"

namespace NuvUtils::Interface {
namespace {
struct Level {
    int selected = 0;
};
}  // namespace

int DificultyLevel::SelectedDifficulty() {
    return engine::StaticSlot<Level>::get().selected;
}
void DificultyLevel::SelectedDifficulty(int level) {
    engine::StaticSlot<Level>::get().selected = level;
}

}  // namespace NuvUtils::Interface
