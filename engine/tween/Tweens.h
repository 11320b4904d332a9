#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

// Making tweens and controlling them per target. Tweens advance once per frame in the frame's
// tween phase, on game time unless told otherwise, and start moving in the frame after the one
// that made them. Each tween has a target object (a transform, a component, any Object): when
// the target is destroyed the tween ends silently, and Kill / Complete act on every tween of a
// target (the very object: a game object's tweens are not those of its transform). Start
// values are read when a tween's delay is over.
class Tweens {
  public:
    // --- any value, through a getter and a setter ---
    // `target` may be null for a tween that belongs to nothing (it then never ends by itself
    // being orphaned). The getter gives the start value, the setter receives every new value.
    static Tween To(Object* target, std::function<float()> get, std::function<void(float)> set,
                    float to, float duration);
    static Tween To(Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set,
                    Vector2 to, float duration);
    static Tween To(Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                    Vector3 to, float duration);
    static Tween To(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                    Color to, float duration);
    // An angle in degrees, turned the short way round.
    static Tween ToAngle(Object* target, std::function<float()> get, std::function<void(float)> set,
                         float to, float duration);

    // --- transforms (the transform is the target) ---
    // World position.
    static Tween Move(Transform& transform, Vector3 to, float duration);
    // Position relative to the parent.
    static Tween LocalMove(Transform& transform, Vector3 to, float duration);
    // Local scale; a number scales all three axes.
    static Tween Scale(Transform& transform, Vector3 to, float duration);
    static Tween Scale(Transform& transform, float to, float duration);
    // World rotation about z in degrees, the short way round (only z turns a 2D object).
    static Tween Rotate(Transform& transform, Vector3 eulerTo, float duration);
    static Tween RotateZ(Transform& transform, float degrees, float duration);
    // Local rotation about z, the short way round.
    static Tween LocalRotateZ(Transform& transform, float degrees, float duration);
    // Swings the local rotation back and forth about where it stands and ends there:
    // `vibrato` swings per second of at most `strength` degrees (z turns 2D objects; a number
    // is the z strength), each straying up to `randomness` degrees (0..180) from the opposite of
    // the previous swing, shrinking towards the end with `fadeOut`. Linear ease.
    static Tween ShakeRotation(Transform& transform, float duration, Vector3 strength,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, float strength = 90,
                               int vibrato = 10, float randomness = 90, bool fadeOut = true);
    // Moves the world position from where it stands through `points` in order, along straight
    // segments at an even speed.
    static Tween Path(Transform& transform, std::vector<Vector3> points, float duration);

    // --- per target and global control ---
    // Ends every tween of `target`; with `complete` each first jumps to its end and runs its
    // OnComplete. Returns how many tweens ended.
    static int Kill(const Object* target, bool complete = false);
    // Completes every tween of `target` (end value, OnComplete). Returns how many.
    static int Complete(const Object* target);
    // Ends every tween. Returns how many.
    static int KillAll(bool complete = false);
    // True while `target` has an active tween.
    static bool IsTweening(const Object* target);
    // Number of active tweens.
    static int activeCount();

    // The ease of new tweens that are not told otherwise (OutQuad unless changed).
    static Ease defaultEase();
    static void defaultEase(Ease ease);
};

}  // namespace engine
