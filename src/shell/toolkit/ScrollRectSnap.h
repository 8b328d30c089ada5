#pragma once
// Lines a chosen button of a vertical button list up with a centre marker.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {

class ButtonListManager;

// Moves the panel of `bttnManager` up or down so that button `index` sits level with
// `centerPoint`, at once or over half a second of scaled time.
class ScrollRectSnap : public engine::Component {
public:
    static constexpr float kMoveTime = 0.5f;

    static void Describe(engine::Fields<ScrollRectSnap>& fields) {
        fields("centerPoint", &ScrollRectSnap::centerPoint)("bttnManager", &ScrollRectSnap::bttnManager);
        fields.Call("GoToButtonVertical", &ScrollRectSnap::GoToButtonVertical);
    }

    void GoToButtonVertical(int index);
    engine::Routine GoToButtonVerticalWithLerp(int index);

protected:
    void Awake() override;

private:
    // How far button `index` stands above the centre marker; none when there is no such button.
    std::optional<float> Offset(int index) const;
    void PlacePanel(float y);

    engine::Ref<engine::Object> centerPoint;
    engine::Ref<ButtonListManager> bttnManager;
    engine::Ref<engine::Object> panel;
};

}  // namespace shell
