#pragma once
// Marks the picture of a money kind inside a reward or price layout.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace meta {

// A marker only: layouts find their currency pictures by it.
class CurrencyImage : public engine::Component {
public:
    static void Describe(engine::Fields<CurrencyImage>&) {}
};

}  // namespace meta
