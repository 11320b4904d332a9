#pragma once

#include "engine/core/Component.h"

namespace NuvUtils::Video {

// Base of components of which one instance at a time may live: a second instance of the same
// type, made while the first lives (a scene entered again with a kept object, say), removes
// itself at once with a warning. Derived types do their own waking in SafeAwake and SafeStart.
class DuplicateSafeComponent : public engine::Component {
  public:
    DuplicateSafeComponent() = default;
    DuplicateSafeComponent(const DuplicateSafeComponent&) = default;

    // Whether this instance is the one that counts (false for a removed duplicate).
    bool isOriginal() const { return original_; }

    void Awake() final;
    void Start() final;
    void OnDestroy() override;

  protected:
    virtual void SafeAwake() {}
    virtual void SafeStart() {}

  private:
    bool original_ = false;
};

}  // namespace NuvUtils::Video
