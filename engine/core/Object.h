#pragma once

#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared cell that outlives an object and tells its weak handles whether it still exists.
struct Lifeline {
    Object* target = nullptr;
};
}  // namespace detail

// Base of everything a scene holds (game objects and components). It gives the object an
// identity and the lifeline that `Ref<T>` handles watch.
class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object with its own identity; nothing of the original's lifeline is shared.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

    // Unique id of this object within the run.
    int GetInstanceID() const { return id_; }
    // The lifeline watched by weak handles to this object.
    const std::shared_ptr<detail::Lifeline>& lifeline() const { return lifeline_; }

private:
    std::shared_ptr<detail::Lifeline> lifeline_;
    int id_;
};

}  // namespace engine
