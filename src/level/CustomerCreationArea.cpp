/*
 * Clears away the customers below its object when a level ends or is quit. Start subscribes
 * DeleteCustomers to both of the controller's static notices and OnDestroy unsubscribes it, so
 * that neither calls an area that has gone.
 */
#include "CustomerCreationArea.h"

#include "GamePlayController.h"
#include "engine/core/Object.h"
#include "level/customers/Customer.h"

namespace level {

ENGINE_TYPE(CustomerCreationArea);

void CustomerCreationArea::Describe(engine::Fields<CustomerCreationArea>& fields) {
    fields.Call("DeleteCustomers", &CustomerCreationArea::DeleteCustomers);
}

void CustomerCreationArea::Start() {
    GamePlayController::OnEndOfGame.Add(this, &CustomerCreationArea::DeleteCustomers);
    GamePlayController::OnGameQuit.Add(this, &CustomerCreationArea::DeleteCustomers);
}

void CustomerCreationArea::OnDestroy() {
    GamePlayController::OnEndOfGame.Remove(this, &CustomerCreationArea::DeleteCustomers);
    GamePlayController::OnGameQuit.Remove(this, &CustomerCreationArea::DeleteCustomers);
}

void CustomerCreationArea::DeleteCustomers() {
    for (auto* customer : GetObject().FindAllInChildren<Customer>()) {
        // A Customer on the area's own object is passed over, so the area doesn't remove itself.
        if (&customer->GetObject() == &GetObject()) continue;
        customer->RemoveTheItem();
    }
}

}  // namespace level
