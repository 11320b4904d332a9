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
//
// Raising copies nothing: each listener is called where it is stored. While a raise is under
// way a removal only marks the listener (it is dropped when the outermost raise ends), an
// addition that would move the stored listeners makes a new list and keeps the old one until
// then, and an event destroyed by its own listener hands its lists to the outermost raise, so
// a running listener is never moved or destroyed under itself.
template <typename... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    ~Event() {
        for (Dispatch* d = running_; d; d = d->outer) {
            d->event = nullptr;
            if (!d->outer) {
                retired_.push_back(std::move(list_));
                d->kept = std::make_unique<std::vector<std::vector<Listener>>>(std::move(retired_));
            }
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
                l.removed = true;
                stale_ = true;
            }
        }
        compact();
    }
    // Removes a member-function listener added with the same object and member.
    template <typename C>
    void remove(C* obj, void (C::*member)(Args...)) {
        std::string key = keyOf(obj, member);
        for (auto& l : list_) {
            if (!l.removed && l.key == key) {
                l.removed = true;
                stale_ = true;
                break;
            }
        }
        compact();
    }
    // Removes every listener.
    void clear() {
        for (auto& l : list_) {
            l.removed = true;
        }
        stale_ = true;
        compact();
    }
    // Number of live listeners.
    size_t count() const {
        size_t n = 0;
        for (const auto& l : list_) {
            n += live(l) ? 1 : 0;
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
        bool removed;
    };

    static bool live(const Listener& l) { return !l.removed && !(l.bound && !l.owner); }

    template <typename Call>
    void dispatch(Call&& call) {
        Dispatch running(*this);
        size_t n = list_.size();
        for (size_t i = 0; i < n; ++i) {
            Listener& l = list_[i];  // not read after the call: the list may have been replaced
            if (!live(l)) {
                stale_ = true;
                continue;
            }
            call(l.fn, l.owner.get());
            if (!running.event) {
                return;  // a listener destroyed the event
            }
        }
    }

    // One raise in progress, linked to the ones it runs inside. Removals wait for the outermost
    // one to end, however it ends; it also keeps the lists of an event destroyed meanwhile.
    struct Dispatch {
        explicit Dispatch(Event& e) : event(&e), outer(e.running_) {
            e.running_ = this;
            ++e.depth_;
        }
        ~Dispatch() {
            if (!event) {
                return;  // the event itself is gone
            }
            event->running_ = outer;
            if (--event->depth_ == 0) {
                if (!event->retired_.empty()) {
                    event->retired_.clear();
                }
                event->compact();
            }
        }
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

        Event* event;
        Dispatch* outer;
        // The lists of an event destroyed during the raise, on the outermost one only.
        std::unique_ptr<std::vector<std::vector<Listener>>> kept;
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
        if (list_.size() == list_.capacity()) {
            if (depth_ > 0) {
                growDuringRaise();
            } else {
                compact();  // listeners of destroyed objects go before the list grows
            }
        }
        bool empty = !fn;
        list_.push_back({token, std::move(fn), owner != nullptr,
                         Ref<const Object>(const_cast<Object*>(owner)), std::move(key), empty});
        return token;
    }
    // Growing in place would move listeners that may be running: they are copied to a new list
    // and the old one stays untouched until the outermost raise ends.
    void growDuringRaise() {
        std::vector<Listener> grown;
        grown.reserve(list_.size() * 2 + 4);
        grown.insert(grown.end(), list_.begin(), list_.end());
        retired_.push_back(std::move(list_));
        list_ = std::move(grown);
    }
    // Drops removed listeners and those of destroyed objects, once no raise is under way and
    // one has been seen.
    void compact() {
        if (depth_ == 0 && stale_) {
            std::erase_if(list_, [](const Listener& l) { return !live(l); });
            stale_ = false;
        }
    }

    std::vector<Listener> list_;
    // Lists replaced during the raise in progress, kept while their listeners may be running.
    std::vector<std::vector<Listener>> retired_;
    Dispatch* running_ = nullptr;
    int depth_ = 0;
    // Whether the list may hold removed listeners or ones of destroyed objects.
    bool stale_ = false;
    ListenerToken nextToken_ = 1;
};

}  // namespace engine
