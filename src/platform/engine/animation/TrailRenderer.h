#pragma once
// A fading ribbon behind a moving object.

#include <vector>

#include "ParticleValues.h"
#include "Polyline.h"
#include "engine/ui/LayeredGraphic.h"

namespace engine {

// Leaves a point wherever its object has moved `minVertexDistance` canvas units since the last one,
// and forgets points older than `time` seconds. The ribbon is `startWidth` wide at the object and
// `endWidth` at its oldest point, tinted by `gradient` from the object (0) to the tail (1). It may
// draw on a sorting layer of its own (LayeredGraphic).
class TrailRenderer : public LayeredGraphic {
public:
    float time = 0.5f;
    float minVertexDistance = 8;
    float startWidth = 24;
    float endWidth = 0;
    Gradient gradient;
    bool roundCaps = true;
    bool emitting = true;
    bool unscaledTime = false;

    TrailRenderer() { raycastTarget = false; }
    static void Describe(Fields<TrailRenderer>& fields);

    // Forgets every point, as after a jump that should leave no streak.
    void Clear();
    size_t PointCount() const { return points_.size(); }

    void Populate(DrawList& list, float alpha) override;
    bool Hit(glm::vec2) const override { return false; }

protected:
    void OnEnable() override { Clear(); }
    void Update() override;

private:
    struct Point {
        glm::vec2 position;
        double born;
    };

    double Now() const;
    void Prune();

    std::vector<Point> points_;  // oldest first
    std::vector<Polyline::Point> strip_;
    Polyline polyline_;
};

}  // namespace engine
