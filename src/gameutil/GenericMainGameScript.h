#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "src/logging/NUVLogger.h"
#include "src/menus/MainGameScript.h"

namespace NuvUtils::Interface {

// A chapter game that remembers the wrong answers already given, so that it punishes a wrong
// answer once and ignores the child repeating it. Its end is MainGameScript's.
template <typename AnswerType>
class GenericMainGameScript : public MainGameScript {
  public:
    GenericMainGameScript() = default;
    GenericMainGameScript(const GenericMainGameScript&) = default;

    // Registers a wrong answer: true when it is new (to be punished), false when it repeats.
    bool RegisterBadAnswer(const AnswerType& answer) {
        if (!badAnswers) {
            badAnswers.emplace();
        }
        if (!IsUniqueBadAnswer(answer)) {
            return false;
        }
        badAnswers->push_back(answer);
        return true;
    }
    // True when `answer` was not registered as wrong; false, with a warning, before the list
    // exists.
    bool IsUniqueBadAnswer(const AnswerType& answer) const {
        if (!badAnswers) {
            Common::Logging::NUVLogger::LogWarning(
                "Call RegisterBadAnswer or ResetBadAnswers first!");
            return false;
        }
        return std::find(badAnswers->begin(), badAnswers->end(), answer) == badAnswers->end();
    }
    // Starts an empty list (typically at each new question).
    void ResetBadAnswers() { badAnswers.emplace(); }

    // The wrong answers since the last reset; none before the first registration or reset.
    std::optional<std::vector<AnswerType>> badAnswers;
};

}  // namespace NuvUtils::Interface
