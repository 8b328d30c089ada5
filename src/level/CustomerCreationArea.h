#pragma once
// A place of the level canvas where customers appear and vanish.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace level {

// Seats walk customers in from and out to these places. When the level ends or is left, the
// area returns every customer still standing under it to its pool.
class CustomerCreationArea : public engine::Component {
public:
    static void Describe(engine::Fields<CustomerCreationArea>& fields);

    void DeleteCustomers();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace level
