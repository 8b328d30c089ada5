/*
 * Locks the kitchen and shows a waiting text until a new customer is reported; EndState looks at
 * the event alone, so source, destination and the optional fields play no part.
 */
#include "WaitNewCustomer.h"

#include "engine/core/Log.h"

namespace tutorial {

namespace {

constexpr const char* kWaitCustomerTerm = "Tutorial_WaitCustomer";

}  // namespace

void WaitNewCustomer::StartState(engine::Object*, engine::Object*) {
    engine::Log::Info("Tutorial: WaitCustomer - StartState");
    ChangeRaycast(NoKind(), kitchen::SlotType::None, true);
    Say(Translate(kWaitCustomerTerm));
}

bool WaitNewCustomer::EndState(TutorialEvent tutorialEvent, engine::Object*, engine::Object*) {
    return tutorialEvent == TutorialEvent::NewCustomerEntered;
}

}  // namespace tutorial
