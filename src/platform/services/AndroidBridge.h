#pragma once
// The platform's bridge to the device's own objects, called by name, as features that ask the
// device directly (whether another app is installed) reach it.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

// What the device raised in answer to a call.
class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object of the device, kept alive as long as someone holds it.
class AndroidJavaObject {
public:
    using Argument = std::variant<std::string, int>;

    virtual ~AndroidJavaObject() = default;
    // Calls a method that returns an object; throws AndroidJavaException when the device raises one.
    virtual std::shared_ptr<AndroidJavaObject> Call(std::string_view method,
                                                    const std::vector<Argument>& arguments = {}) = 0;
};

class AndroidBridge {
public:
    // The class of the game's player on the device, which holds the running activity.
    static constexpr const char* kPlayerClass = "engine.GamePlayer";

    virtual ~AndroidBridge() = default;
    // A static object field of a class; throws AndroidJavaException when there is none.
    virtual std::shared_ptr<AndroidJavaObject> GetStatic(std::string_view className, std::string_view field) = 0;

    // The bridge of this build, or null on a platform without one; src/app sets it.
    static AndroidBridge* Get();
    static void Set(std::unique_ptr<AndroidBridge> bridge);
};

}  // namespace services
