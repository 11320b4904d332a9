#pragma once

namespace NuvUtils::Interface {

// The end shared by the games that keep a tally of answers: the score out of 100, handed to
// the stars helper, and the "Outro" scene.
class ScoredGameEnd {
  public:
    // good × 100 ÷ total in 32-bit floating point, to the nearest integer with halves going to
    // the even neighbour (12.5 gives 12, 37.5 gives 38); 0 without questions.
    static int ScoreOutOf100(int goodAnswerCount, int totalAskedQuestions);
    // Stores the score as the stars helper's last score, remembers the active game scene for
    // the outro's restart button and loads "Outro". A tally with more good answers than
    // questions is logged as an error and ends nothing.
    static void Finish(int goodAnswerCount, int totalAskedQuestions);
};

}  // namespace NuvUtils::Interface
