#pragma once
// The one road by which online services answer the game: answers wait for the first phase of the
// next frame and run there on the main thread, in the order they were posted.

#include <functional>
#include <memory>

#include "engine/core/Ref.h"

namespace services {

// Queues service answers and delivers them at the start of a later frame, also at time scale 0.
class ServiceAnswers {
public:
    // Hooks delivery into the frame's service phase; installing again starts with an empty queue.
    static void Install();
    // An answer of an owner that may be gone by then: it is dropped when the owner has died.
    static void Post(std::function<void()> answer, std::shared_ptr<engine::Life> owner = nullptr);
    static size_t Pending();
    // Runs the answers posted before this call; those they post wait for the next frame.
    static void Deliver();
};

}  // namespace services
