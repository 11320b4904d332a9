/*
 * Declares the state and touch gate of a game about choosing a room. One flag, _canClick, decides
 * whether acceptsTouches lets touches in, and stopTouches clears it. It starts false, so touches
 * are refused until it is raised.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "src/games/GameFrame.h"
#include "src/gameutil/LifeHUD.h"
#include "src/gameutil/Randomizer.h"
#include "src/visual/ObjectSequence.h"

namespace NuvUtils::Games {

// An object is shown; the child touches, of four rooms, the one it belongs in.
class ChooseTheRightRoom : public GameFrame {
  public:
    ChooseTheRightRoom() = default;
    ChooseTheRightRoom(const ChooseTheRightRoom&) = default;

    // A class constant, so it is the same for every instance and cannot be set in the scene.
    static constexpr int ROOMS = 4;

    void Start() override;

    void PutQ();
    void OnRoomClick(Visual::ObjectSequence* room, Events::MouseEventType type);
    void EffectDone();

    // Scene.
    engine::Ref<GameUtil::LifeHUD> _lifeHud;
    std::shared_ptr<engine::AudioClip> _goodFXClip;
    std::shared_ptr<engine::AudioClip> _badFXClip;
    std::shared_ptr<engine::Prefab> _starsFX;
    int _toAsk = 4;
    engine::Ref<Visual::ObjectSequence> _roomTemplate;
    engine::Ref<Visual::ObjectSequence> _imageTemplate;
    std::shared_ptr<engine::Material> _grayScaleMaterial;
    std::vector<engine::Ref<engine::Transform>> _roomPositions;

    // State.
    int _asked = 0;
    // Optional, so it stays empty until it is given a value; test it before use.
    std::optional<GameUtil::Randomizer> _imageRandomnes;
    std::vector<GameUtil::Randomizer> _imageChildRandomnes;
    std::optional<GameUtil::Randomizer> _roomRandom;
    engine::Ref<Visual::ObjectSequence> _currentImage;
    std::vector<engine::Ref<Visual::ObjectSequence>> _rooms;
    bool _canClick = false;
    // Held by value, so moving a room leaves these positions unchanged, unlike the transforms in
    // _roomPositions.
    std::vector<engine::Vector3> _originalRoomPositions;
    engine::Ref<FadeScreen> _fsScreen;
    // The category asked now.
    int currentCategory = -1;

  protected:
    // Reads the flag at each call, so a change of _canClick takes effect at once.
    bool acceptsTouches() const override { return _canClick; }
    void stopTouches() override { _canClick = false; }

  private:
    void showImage();
    void buildRooms();
    void clearQuestion();
    void wrongRoom(Visual::ObjectSequence& room);
    void hover(Visual::ObjectSequence& room, Events::MouseEventType type);
    size_t roomIndex(const Visual::ObjectSequence* room) const;
};

}  // namespace NuvUtils::Games
