#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ExceptionBoundary.h"
#include "engine/core/Ref.h"

namespace engine {

// Token returned when a listener is added; used to remove it again.
using ListenerToken = int;

// Multicast event: an ordered list of listeners called synchronously in subscription order.
// Listeners may be removed (or added) while the event is being raised; a listener bound to an
// object is skipped once that object is destroyed. Copying an event gives an empty one: the
// listeners belong to the original's subscribers.
template <typename... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() {
        if (alive_) {
            *alive_ = false;
        }
    }

    // Adds a free listener.
    ListenerToken add(Fn fn) { return push(std::move(fn), nullptr, {}); }
    // Adds a listener that lives as long as `owner` does.
    ListenerToken add(const Object* owner, Fn fn) { return push(std::move(fn), owner, {}); }
    // Adds a member function of an object; removable by (object, member function).
    template <typename C>
    ListenerToken add(C* obj, void (C::*member)(Args...)) {
        return push([obj, member](Args... a) { (obj->*member)(a...); }, ownerOf(obj),
                    keyOf(obj, member));
    }
    // Removes the listener with this token.
    void remove(ListenerToken token) {
        for (auto& l : list_) {
            if (l.token == token) {
                l.fn = nullptr;
            }
        }
        compact();
    }
    // Removes a member-function listener added with the same object and member.
    template <typename C>
    void remove(C* obj, void (C::*member)(Args...)) {
        std::string key = keyOf(obj, member);
        for (auto& l : list_) {
            if (l.fn && l.key == key) {
                l.fn = nullptr;
                break;
            }
        }
        compact();
    }
    // Removes every listener.
    void clear() {
        for (auto& l : list_) {
            l.fn = nullptr;
        }
        compact();
    }
    // Number of live listeners.
    size_t count() const {
        size_t n = 0;
        for (const auto& l : list_) {
            n += (l.fn && !(l.bound && !l.owner)) ? 1 : 0;
        }
        return n;
    }
    // Calls every listener in subscription order. Listeners added during the call are not
    // called this time. A listener that throws ends the dispatch and the exception goes to
    // the caller; the event stays as usable as before.
    void invoke(Args... args) {
        dispatch([&](Fn& fn, const Object*) { fn(args...); });
    }
    // Like invoke, but each listener is called through the exception boundary: one that throws
    // is logged, naming the object it is bound to, and the next one is called. The engine
    // raises its own events (clicks, scene loads, operations done) this way.
    void raise(Args... args) {
        dispatch([&](Fn& fn, const Object* owner) {
            ExceptionBoundary::call(owner, "event listener", [&] { fn(args...); });
        });
    }
    void operator()(Args... args) { invoke(args...); }

  private:
    struct Listener {
        ListenerToken token;
        Fn fn;
        bool bound;
        Ref<const Object> owner;
        std::string key;
    };

    template <typename Call>
    void dispatch(Call&& call) {
        // A listener may destroy the object that owns this event; the flag tells us to stop.
        if (!alive_) {
            alive_ = std::make_shared<bool>(true);
        }
        std::shared_ptr<bool> alive = alive_;
        Dispatch running(*this, alive);
        size_t n = list_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!list_[i].fn || (list_[i].bound && !list_[i].owner)) {
                continue;
            }
            Fn fn = list_[i].fn;  // the listener may remove itself while running
            call(fn, list_[i].owner.get());
            if (!*alive) {
                return;
            }
        }
    }

    // One dispatch in progress: removals wait for the outermost one to end, however it ends.
    class Dispatch {
      public:
        Dispatch(Event& event, const std::shared_ptr<bool>& alive) : event_(event), alive_(alive) {
            ++event_.depth_;
        }
        ~Dispatch() {
            if (!*alive_) {
                return;  // the event itself is gone
            }
            --event_.depth_;
            event_.compact();
        }
        Dispatch(const Dispatch&) = delete;

      private:
        Event& event_;
        std::shared_ptr<bool> alive_;
    };

    template <typename C>
    static const Object* ownerOf(C* obj) {
        if constexpr (std::is_base_of_v<Object, C>) {
            return obj;
        } else {
            return nullptr;
        }
    }
    template <typename C, typename M>
    static std::string keyOf(C* obj, M member) {
        std::string key(sizeof(obj) + sizeof(member), '\0');
        std::memcpy(key.data(), &obj, sizeof(obj));
        std::memcpy(key.data() + sizeof(obj), &member, sizeof(member));
        return key;
    }
    ListenerToken push(Fn fn, const Object* owner, std::string key) {
        ListenerToken token = nextToken_++;
        list_.push_back({token, std::move(fn), owner != nullptr,
                         Ref<const Object>(const_cast<Object*>(owner)), std::move(key)});
        return token;
    }
    void compact() {
        if (depth_ == 0) {
            std::erase_if(list_, [](const Listener& l) { return !l.fn || (l.bound && !l.owner); });
        }
    }

    std::vector<Listener> list_;
    std::shared_ptr<bool> alive_;
    int depth_ = 0;
    ListenerToken nextToken_ = 1;
};

}  // namespace engine
