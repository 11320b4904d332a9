#pragma once

namespace NuvUtils::Interface {

// The difficulty chosen last on the difficulty screen, for games that offer two.
class DificultyLevel {
  public:
    // 0 for medium, 1 for hard.
    static int SelectedDifficulty();
    static void SelectedDifficulty(int level);
};

}  // namespace NuvUtils::Interface
