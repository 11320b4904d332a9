#pragma once

#include <string>

#include "src/menus/InterfaceButton.h"

namespace NuvUtils::Interface {

// A menu button that opens a scene through the navigator; without a scene named it opens the
// scene named like its object (a button "cap1game1" opens cap1game1).
class SceneLoaderButton : public InterfaceButton {
  public:
    SceneLoaderButton() = default;
    SceneLoaderButton(const SceneLoaderButton&) = default;

    std::string sceneToLoad;
    bool validate = false;

    void Start() override;

  protected:
    virtual void clicked(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
