#pragma once
// Animator controllers as data: parameters, layers of named states, and transitions between them.
//
//     <Controller>
//       <Bool name="Walk"/> <Trigger name="Reset"/> <Int name="State" value="-1"/> <Float name="Chance"/>
//       <Layer name="Base" default="idle">
//         <State name="idle" clip="Animations/CustomerIdle"/>
//         <State name="walk" clip="Animations/CustomerWalk" speed="1.5">
//           <Transition to="idle"><If param="Walk" is="false"/></Transition>
//         </State>
//         <AnyState><Transition to="idle"><If param="Reset"/></Transition></AnyState>
//       </Layer>
//     </Controller>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnimationClip.h"

namespace engine {

// The shared description of a family of animators; each animator keeps its own values and states.
class AnimatorController {
public:
    enum class ParameterType { Bool, Int, Float, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        float value = 0;  // the starting value: 0 or 1 for bools and triggers
    };
    struct Condition {
        enum class Test { True, False, Greater, Less, Equals, NotEquals };
        int parameter = 0;
        Test test = Test::True;
        float threshold = 0;
    };
    struct Transition {
        int to = 0;
        std::optional<float> exitTime;  // normalized time of the source state
        bool toSelf = false;            // any-state transitions may restart the state they leave
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // none: the state holds no pose and lasts one second
        float speed = 1;
        std::vector<Transition> transitions;
        std::vector<Node> behaviours;  // state behaviours by kind, with their fields
    };
    struct Layer {
        std::string name;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyState;
        int Find(std::string_view state) const;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    int FindParameter(std::string_view parameter) const;
    // The first clip of the first state that has one, layer by layer; null when none has.
    const AnimationClip* FirstClip() const;

    // The controller at "Animations/NAME" (assets/Animations/NAME.xml), loaded once.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    static std::shared_ptr<const AnimatorController> Parse(const Node& node, std::string name);
    static void ClearCache();
};

}  // namespace engine
