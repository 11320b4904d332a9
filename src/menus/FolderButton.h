#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "src/events/MouseEventType.h"

namespace NuvUtils::Interface {

// Opens a folder of the product's resources, beside the application's data folder, in the
// desktop's file browser. The button switches itself off when it starts; a scene shows it
// again where the folder is offered.
class FolderButton : public engine::Component {
  public:
    FolderButton() = default;
    FolderButton(const FolderButton&) = default;

    std::string folderName = "Resurse";

    // The folder opened: the full path of the data folder + "/..", then the separator and
    // `folderName` ("\\" on Windows).
    std::string FolderPath() const;

    void Start() override;

  private:
    void clicked(engine::GameObject* target, Events::MouseEventType type);
};

}  // namespace NuvUtils::Interface
