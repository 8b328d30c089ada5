#pragma once
// Keeps a payment and what it buys in one write to the save.

namespace data {

// While one lives, the save facade's writes stay in memory; the outermost one commits them all
// at once when it ends. A purchase that takes money and then grants something holds one over
// both, so that the app killed between the two keeps neither rather than only the payment.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

}  // namespace data
