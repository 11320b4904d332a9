#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace NuvUtils::Visual {

// Shows exactly one of the child objects listed in `children` (the looks of a card, a fruit,
// a digit), chosen by index.
class ObjectSequence : public engine::Component {
  public:
    // Raised whenever the index is set through the setter, with the index actually used.
    engine::Event<ObjectSequence&, uint32_t> CurrentChildChanged;

    // The looks, in order.
    std::vector<engine::Ref<engine::GameObject>> children;
    // The shown look. Content may write it directly; the next per-frame check draws it.
    uint32_t _currentChild = 0;
    // The look drawn last, so that the per-frame check notices a direct change of _currentChild.
    uint32_t _actualCurrentChild = 0;
    // Kind of component collected per look into SavedComponents when the content is prepared.
    std::string NameOfComponentToSave = "Transform";
    // One component per look, prepared with the content.
    std::vector<engine::Ref<engine::Component>> SavedComponents;
    // Start with a random look.
    bool startRandom = false;

    // The shown look's index.
    uint32_t CurrentChildIndex() const { return _currentChild; }
    // Shows look `value` (the last one, with a warning, when there is no such look) and raises
    // CurrentChildChanged, also when the index did not change.
    void CurrentChildIndex(uint32_t value) { setCurrentChildIndex(value); }
    void setCurrentChildIndex(uint32_t spriteIndex);
    // A negative index counts as too large: the last look is shown.
    void setCurrentChildIndex(int spriteIndex);
    // Shows a uniformly random look.
    void setRandomCurrentChildIndex();

    // The shown child object, or null when there is none.
    engine::GameObject* CurrentChild() const;

    // The saved component of look `index` as a T; null (with an error) when it is not a T.
    template <typename T>
    T* GetSavedComponentAt(uint32_t index) const {
        T* found = dynamic_cast<T*>(savedComponentAt(index));
        if (!found) {
            reportTypeMismatch();
        }
        return found;
    }
    // The saved component of the shown look as a T.
    template <typename T>
    T* GetCurrentSavedComponent() const {
        return GetSavedComponentAt<T>(_currentChild);
    }

    // True when the array exists and is not empty.
    template <typename T>
    static bool IsValidArray(const std::vector<T>* array) {
        return array && !array->empty();
    }
    template <typename T>
    static bool IsValidArray(const std::vector<T>& array) {
        return !array.empty();
    }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // Index of the last look (0 when there is none).
    uint32_t lastIndex() const;
    void useIndex(uint64_t requested, const std::string& shownValue);
    void drawIfChanged();
    void draw();
    // The saved component of look `index` (the last look, with a warning, when there is no
    // such look); null when nothing is saved for it.
    engine::Component* savedComponentAt(uint32_t index) const;
    void reportTypeMismatch() const;
};

}  // namespace NuvUtils::Visual
