#pragma once

namespace NuvUtils::Interface {

// Turns a raw score out of 100 into the stars value the outro shows.
class IStarsScoreGeter {
  public:
    virtual ~IStarsScoreGeter() = default;
    virtual int GetScore(int score) = 0;
};

}  // namespace NuvUtils::Interface
