#pragma once
// The developer overlay that says whether the game has a source of time to run its timers on.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace online {

// Shows "WI-FI" while the time source answers and "NONE" otherwise, as a bold label near the
// top-right corner of the developer overlay. It lives as long as the object it is added to,
// which the developer panel keeps across scene loads.
class InternetConnectionController : public engine::Component {
public:
    static constexpr const char* kConnected = "WI-FI";
    static constexpr const char* kDisconnected = "NONE";

    int frameCountThreshold = 100;  // kept with the frame-rate counter's settings; not read
    engine::Color textColor = engine::Color::FromBytes(255, 0, 185, 255);
    int fontSize = 42;  // the label's size follows the screen instead
    std::string connection;

    static void Describe(engine::Fields<InternetConnectionController>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Text> label;
};

}  // namespace online
