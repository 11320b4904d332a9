#pragma once

#include "src/menus/IStarsScoreGeter.h"

namespace NuvUtils::Interface {

// Stars by score: below 17 none (0), below 50 one (50), below 83 two (75), else three (100).
class DefaultStarsScoreGeter : public IStarsScoreGeter {
  public:
    int GetScore(int s) override;
};

}  // namespace NuvUtils::Interface
