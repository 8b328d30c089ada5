#pragma once
// Marks one mood display inside a customer template.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace level {

// The customer object collects its marked mood displays and shows one at a time.
class CustomerMood : public engine::Component {
public:
    static void Describe(engine::Fields<CustomerMood>&) {}
};

}  // namespace level
