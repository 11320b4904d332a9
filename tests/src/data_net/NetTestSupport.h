#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/testing/Harness.h"

namespace datanet_test {

// Steps the harness (manual clock) until `done` holds, while network work goes on in real
// time; false when `realSeconds` of wall-clock time pass first.
inline bool StepUntil(engine::testing::Harness& h, const std::function<bool()>& done,
                      double realSeconds = 30.0) {
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(realSeconds));
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        h.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace datanet_test
