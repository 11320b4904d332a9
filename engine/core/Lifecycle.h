#pragma once

namespace engine {

class Component;
class GameObject;

// The rules that bring components alive and put them to rest. Shared by objects, scenes and
// the engine so that every path (creation, activation, copies, loads, destruction) follows
// the same order.
struct Lifecycle {
    // Awake (once) and OnEnable for a component whose object is live and active.
    static void wake(Component& c);
    // OnDisable for a live component.
    static void sleep(Component& c);
    // Wakes every component of an active live tree, object first, then its children in order.
    static void wakeTree(GameObject& root);
    // Puts every live component of a tree to rest and stops its routines.
    static void sleepTree(GameObject& root);
    // OnDisable, then OnDestroy, for a whole tree about to be deleted.
    static void destroyTree(GameObject& root);
    // OnDisable and OnDestroy of one component about to be removed.
    static void destroyComponent(Component& c);
};

}  // namespace engine
