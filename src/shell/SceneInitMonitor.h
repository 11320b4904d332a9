#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace NuvUtils {

// Lets a scene that needs time after loading (the video player opening its video) say when it
// is ready; the loading screen waits for that, within a time limit, before it uncovers.
class SceneInitMonitor : public engine::Component {
  public:
    SceneInitMonitor() = default;
    // For monitors made in code: the values a scene file would set before the monitor wakes.
    SceneInitMonitor(float fixedDelay, float timeout) : FixedDelay(fixedDelay), Timeout(timeout) {}

    // The monitor of the current scene, or null.
    static SceneInitMonitor* Instance();

    // Whether the scene has reported readiness.
    bool IsInitDone() const { return isInitDone; }
    void IsInitDone(bool value) { isInitDone = value; }
    // Reports readiness.
    void InitDone() { isInitDone = true; }
    // Sets the default time limit; throws ArgumentError for a negative value.
    void SetTimeout(float timeout);
    // A routine that ends when the scene is ready or the limit (`timeout`, or Timeout when it
    // is 0; 0 for both: no limit) has passed in real time.
    engine::Routine WaitForInitDone(float timeout);

    void Awake() override;
    void OnDestroy() override;

    // When not 0: the scene becomes ready by itself this many seconds after the monitor wakes.
    float FixedDelay = 0;
    // Default time limit of a wait in seconds; 0: none. Excludes FixedDelay.
    float Timeout = 0;
    // Raised when a wait gives up.
    engine::Event<> TimedOut;

  private:
    engine::Routine readyAfterFixedDelay();

    bool isInitDone = false;
};

}  // namespace NuvUtils
