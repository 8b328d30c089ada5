#pragma once
// The full-screen area that a tutorial step waits on: any press goes on.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/PointerHandlers.h"

namespace tutorial {

// A press anywhere on it lets the game run again and tells the level's tutorial that the player
// went on.
class TapToContinue : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::Fields<TapToContinue>&) {}

    void OnPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace tutorial
