#pragma once
// How kitchen objects reach the level's in-level tutorial.

#include "tutorial/TutorialEvent.h"

namespace engine {
class Object;
}

namespace tutorial {
class GameTutorialManager;
}

namespace kitchen {

// Finds the running level's tutorial and passes the kitchen's reports to it; every call is safe
// without a level or a tutorial. A report may start the next step at once, so callers read their
// own state again after it.
class TutorialLink {
public:
    static tutorial::GameTutorialManager* Manager();
    static bool IsActive();
    static void Report(tutorial::TutorialEvent tutorialEvent, engine::Object* source, engine::Object* destination);
    // The running step lets the player use this object.
    static void AddTutorialized(engine::Object* object);
};

}  // namespace kitchen
