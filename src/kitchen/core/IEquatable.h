#pragma once
// What a kitchen object offers to code that asks whether two of its kind stand for the same thing.

namespace kitchen {

// Compares this object with another of its kind; none is never equal.
template <class T>
class IEquatable {
public:
    virtual ~IEquatable() = default;
    virtual bool Equals(const T* other) const = 0;
};

}  // namespace kitchen
