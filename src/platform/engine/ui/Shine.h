#pragma once
// A bright band that sweeps across an image now and then, to make it look precious or tappable.

#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

// Draws over the Image on the same object (after it, so list it after the image): a slanted band
// of its colour that crosses the picture every `period` seconds, taking `duration`. The band is
// cut to the image's own shape, so it never strays onto the background; with no image it stays
// inside the rectangle. It runs on real time, so it moves in paused menus too.
class Shine : public Graphic {
public:
    float width = 70;       // across the band, in canvas units
    float angle = 20;       // tilt from upright, in degrees
    float duration = 0.8f;  // one sweep
    float period = 3;       // from one sweep's start to the next
    float delay = 0;        // shifts the sweeps in time, so that neighbours do not shine together
    // With `placed`, the band stands where code puts it instead of sweeping on its own: `location`
    // 0 is just off the left of the picture, 1 just off the right.
    bool placed = false;
    float location = 0;

    Shine() {
        color = Color{1, 1, 1, 0.6f};
        raycastTarget = false;
    }

    static void Describe(Fields<Shine>& fields) {
        fields.Inherit<Graphic>();
        fields("width", &Shine::width)("angle", &Shine::angle)("duration", &Shine::duration);
        fields("period", &Shine::period)("delay", &Shine::delay);
        fields("placed", &Shine::placed)("location", &Shine::location);
    }

    // The band's float properties by id, as the effects that drive it address them: "_ShineLocation"
    // is `location`. Ids are the same for the same name throughout a run; setting one that names no
    // property of the band changes nothing, and reading it gives 0.
    static constexpr std::string_view kLocationProperty = "_ShineLocation";
    static int PropertyToID(std::string_view name);
    void SetFloat(int id, float value);
    float GetFloat(int id) const;

    void Populate(DrawList& list, float alpha) override;
    // Where the band's centre is across the sweep, 0 to 1, at a time; negative between sweeps.
    // A placed band is at its location whatever the time.
    float Progress(double seconds) const;
    bool Hit(glm::vec2) const override { return false; }
};

}  // namespace engine
