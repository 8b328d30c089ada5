#pragma once
// The name of an enumeration value, as save keys and name tables write it.

#include <string>

#include "engine/core/Fields.h"

namespace data {

// The value's name, or its number when it has none.
template <class T>
std::string EnumName(T value) {
    return engine::detail::FormatEnum(engine::EnumNames<T>::Get(), static_cast<int>(value));
}

}  // namespace data
