#pragma once
// Multicast events: listeners run synchronously, in subscription order, over a snapshot.

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Ref.h"

namespace engine {

// An event that any number of listeners follow. Raising it calls the listeners present when it
// began, skipping those removed or destroyed meanwhile; raises may nest.
template <class... Args>
class Event {
public:
    // Follows with a member function of a living owner; the listener dies with its owner.
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Listener listener;
        listener.key = KeyOf(owner, method);
        listener.life = owner->LifeFlag();
        listener.call = [owner, method](Args... args) { (owner->*method)(args...); };
        listeners_.push_back(std::move(listener));
    }
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        MarkRemoved(KeyOf(owner, method));
    }
    // Follows with a free callable; the returned id removes it.
    int Add(std::function<void(Args...)> call, const std::shared_ptr<Life>& life = nullptr) {
        Listener listener;
        listener.key.id = ++lastId_;
        listener.life = life;
        listener.call = std::move(call);
        listeners_.push_back(std::move(listener));
        return lastId_;
    }
    void Remove(int id) {
        Key key;
        key.id = id;
        MarkRemoved(key);
    }
    void RemoveAll() {
        for (auto& listener : listeners_) listener.removed = true;
        Compact();
    }
    bool HasListeners() const {
        for (const auto& listener : listeners_)
            if (Live(listener)) return true;
        return false;
    }
    size_t Count() const {
        size_t count = 0;
        for (const auto& listener : listeners_) count += Live(listener) ? 1 : 0;
        return count;
    }

    void Raise(Args... args) {
        const size_t count = listeners_.size();
        ++depth_;
        for (size_t i = 0; i < count; ++i) {
            if (!Live(listeners_[i])) continue;
            auto call = listeners_[i].call;  // the vector may grow while it runs
            call(args...);
        }
        --depth_;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Key {
        const void* owner = nullptr;
        unsigned char method[sizeof(void(Living::*)()) * 2] = {};
        int id = 0;
        bool operator==(const Key& other) const {
            return owner == other.owner && id == other.id && std::memcmp(method, other.method, sizeof(method)) == 0;
        }
    };
    struct Listener {
        Key key;
        std::shared_ptr<Life> life;
        std::function<void(Args...)> call;
        bool removed = false;
    };

    template <class T, class M>
    static Key KeyOf(T* owner, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key key;
        key.owner = owner;
        std::memcpy(key.method, &method, sizeof(M));
        return key;
    }
    static bool Live(const Listener& listener) { return !listener.removed && (!listener.life || listener.life->alive); }
    void MarkRemoved(const Key& key) {
        for (auto& listener : listeners_)
            if (!listener.removed && listener.key == key) {
                listener.removed = true;
                break;
            }
        Compact();
    }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(listeners_, [](const Listener& listener) { return !Live(listener); });
    }

    std::vector<Listener> listeners_;
    int depth_ = 0;
    int lastId_ = 0;
};

}  // namespace engine
