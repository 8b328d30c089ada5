/*
 * Keeps posted answers in one static queue, which a step of the engine's Services phase empties.
 * Install registers that step, Post appends, and Deliver runs what had gathered.
 */
#include "ServiceAnswers.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"

namespace services {

namespace {

constexpr const char* kStepName = "service answers";

struct Answer {
    std::function<void()> run;
    std::shared_ptr<engine::Life> owner;
};

std::vector<Answer>& Queue() {
    static std::vector<Answer> queue;
    return queue;
}

}  // namespace

void ServiceAnswers::Install() {
    Queue().clear();
    // Removing the step by name first leaves one step after a repeated Install, not two deliveries
    // a frame.
    engine::Engine::RemoveStep(kStepName);
    engine::Engine::AddStep(engine::Phase::Services, kStepName, [] { Deliver(); });
}

void ServiceAnswers::Post(std::function<void()> answer, std::shared_ptr<engine::Life> owner) {
    Queue().push_back({std::move(answer), std::move(owner)});
}

size_t ServiceAnswers::Pending() {
    return Queue().size();
}

void ServiceAnswers::Deliver() {
    std::vector<Answer> due;
    // The swap empties the queue before anything runs, so an answer may post another without
    // changing the vector being walked.
    due.swap(Queue());
    for (auto& answer : due) {
        if (answer.owner && !answer.owner->alive) continue;
        // One answer that throws is logged like any callback and does not hold up the others.
        engine::Lifecycle::Guard(nullptr, kStepName, answer.run);
    }
}

}  // namespace services
