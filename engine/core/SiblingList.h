#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

namespace detail {

// The ordered, owning list of a scene's roots or of an object's children. Taking an object out
// leaves a hole that is closed the next time the list is read, so destroying many siblings one
// after another costs one pass over the list instead of one pass per object. Each object keeps
// its index in the list as a hint, so finding it is constant time too.
class SiblingList {
  public:
    SiblingList();
    ~SiblingList();
    SiblingList(const SiblingList&) = delete;
    SiblingList& operator=(const SiblingList&) = delete;

    // The objects in order, without holes.
    const std::vector<std::unique_ptr<GameObject>>& objects() const;
    // Appends an object.
    void push(std::unique_ptr<GameObject> object);
    // Takes `object` out (null when it is not in this list).
    std::unique_ptr<GameObject> take(const GameObject& object);
    // Moves `object` to `index` (clamped), keeping the others in order.
    void move(const GameObject& object, int index);
    // Index of `object` in the list without holes, or -1.
    int indexOf(const GameObject& object) const;
    // Deletes every object.
    void clear();
    // The list as stored, holes (null entries) included, for walks that skip them.
    const std::vector<std::unique_ptr<GameObject>>& raw() const { return list_; }

  private:
    size_t find(const GameObject& object) const;
    void closeHoles() const;

    mutable std::vector<std::unique_ptr<GameObject>> list_;
    mutable bool holes_ = false;
};

}  // namespace detail
}  // namespace engine
