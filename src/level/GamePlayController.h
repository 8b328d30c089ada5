#pragma once
// The level controller's static level notices, to which screens, stations and holders subscribe.

#include "engine/core/Event.h"

namespace level {

// The running level. Listeners follow its notices while they are enabled or started and leave
// them when disabled or destroyed.
class GamePlayController {
public:
    using GamePlayEvent = engine::Event<>;

    // A level has been set up, before its main loop starts.
    static inline GamePlayEvent OnGameStart;
    static inline GamePlayEvent OnGamePause;
    static inline GamePlayEvent OnGameResume;
    static inline GamePlayEvent OnGameQuit;
    // The level-up popup has opened at the end of a level.
    static inline GamePlayEvent OnGameBeforeEndOfGame;
    // The level-end screen has opened.
    static inline GamePlayEvent OnEndOfGame;
};

}  // namespace level
