#include "SaveProblemWarning.h"

#include "WarningPopupManager.h"
#include "engine/storage/Preferences.h"

namespace shell {

ENGINE_TYPE(SaveProblemWarning);

void SaveProblemWarning::Update() {
    using engine::Preferences;
    const Preferences::SaveState state = Preferences::State();
    if (state != Preferences::SaveState::Failing) {
        if (state == Preferences::SaveState::Saving) warned = false;
        return;
    }
    if (warned) return;
    auto* warnings = WarningPopupManager::Instance();
    if (!warnings) return;
    warnings->ShowWarningByName(kWarningName);
    warned = true;
}

}  // namespace shell
