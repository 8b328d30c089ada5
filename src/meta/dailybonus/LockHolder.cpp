/*
 * Finds three marker children by name and switches them together, so no mark of the former state
 * stays visible after a change.
 */
#include "LockHolder.h"

#include "engine/core/Object.h"

namespace meta {

ENGINE_TYPE(LockHolder);

void LockHolder::Awake() {
    lockImage = GetObject().Find("Lock");
    unlockImage = GetObject().Find("Unlock");
    doneImage = GetObject().Find("Done");
    UnlockTheItem();
}

void LockHolder::Show(bool lock, bool unlock, bool done) {
    if (lockImage) lockImage->SetActive(lock);
    if (unlockImage) unlockImage->SetActive(unlock);
    if (doneImage) doneImage->SetActive(done);
}

}  // namespace meta
