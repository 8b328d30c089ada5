#pragma once
// The falling text over the bin that shows the coins a throw cost.

#include <string>

#include "shell/effects/RisingText.h"

namespace kitchen {

// Rises and fades a "-N" over the bin, then hides and returns to its place.
class TrashTextAnim : public shell::RisingText {
public:
    static void Describe(engine::Fields<TrashTextAnim>&) {}

    // A second throw starts the text over; it shows in the scene's colour and fades to nothing.
    void StartCloseCallEffect(const std::string& text) { Rise("-" + text, ShownColor().WithAlpha(0)); }
};

}  // namespace kitchen
