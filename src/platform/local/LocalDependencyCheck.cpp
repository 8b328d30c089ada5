/*
 * Answers the dependency check on a later turn with the scripted outcome, read when the answer is
 * due.
 */
#include "LocalDependencyCheck.h"

#include "ScriptedOutcomes.h"
#include "services/ServiceAnswers.h"

namespace local {

using services::DependencyStatus;
using services::TaskOutcome;

LocalDependencyCheck::~LocalDependencyCheck() {
    life_->alive = false;
}

void LocalDependencyCheck::CheckAndFix(std::function<void(TaskOutcome, DependencyStatus)> done) {
    services::ServiceAnswers::Post(
        [done = std::move(done)] {
            const std::string outcome = ScriptedOutcomes::Get(kServiceName);
            if (outcome == "silent") return;
            if (outcome == "cancel") return done(TaskOutcome::Canceled, DependencyStatus::UnavailableOther);
            if (outcome == "fail") return done(TaskOutcome::Faulted, DependencyStatus::UnavailableOther);
            // Here the check itself succeeds and reports a missing dependency, whereas "cancel"
            // and "fail" mean that the check did not finish. Any other script text falls through
            // to Available.
            if (outcome == "unavailable") return done(TaskOutcome::Completed, DependencyStatus::UnavailableMissing);
            done(TaskOutcome::Completed, DependencyStatus::Available);
        },
        life_);
}

}  // namespace local
