#pragma once
// Tells the player when their progress stops reaching the disk.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {

// Sits beside the warning popup's manager. When the preferences cannot be saved (the data
// folder was refused as unwritable, or a commit failed on a full disk or a folder turned
// read-only) it shows the "SaveFailedPopup" warning, once until saving works again, and not
// while a level's lesson holds the screen; the game goes on meanwhile and keeps retrying, so the
// last good save on disk stays as it was.
class SaveProblemWarning : public engine::Component {
public:
    static constexpr const char* kWarningName = "SaveFailedPopup";

    static void Describe(engine::Fields<SaveProblemWarning>&) {}

protected:
    void Update() override;

private:
    // For the whole run, so that reloading the menu does not repeat the warning.
    static inline bool warned = false;
};

}  // namespace shell
