#pragma once
// Weak references to scene objects and components.

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// The liveness flag that a scene object or component shares with every Ref to it.
struct Life {
    bool alive = true;
};

// Thrown when code uses a Ref whose target has been destroyed.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything a Ref can point at: owns the shared liveness flag and clears it on destruction.
class Living {
public:
    Living() : life_(std::make_shared<Life>()) {}
    Living(const Living&) = delete;
    Living& operator=(const Living&) = delete;
    virtual ~Living() { life_->alive = false; }

    const std::shared_ptr<Life>& LifeFlag() const { return life_; }
    bool Alive() const { return life_->alive; }

protected:
    // Marks the target dead before its memory goes, so that Refs test false during teardown.
    void Kill() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_;
};

// A weak reference: tests false once its target is destroyed; using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = target->LifeFlag();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return life_ && life_->alive; }
    T* Get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* Checked() const {
        if (!*this) throw MissingReference(std::string("used a missing reference to ") + typeid(T).name());
        return ptr_;
    }

    std::shared_ptr<Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
