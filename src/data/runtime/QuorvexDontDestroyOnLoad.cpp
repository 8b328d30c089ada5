/*
 * Keeps the first root across scene loads; a later one destroys its object and returns before
 * touching the frame rate or sleep setting.
 */
#include "QuorvexDontDestroyOnLoad.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace data {

ENGINE_TYPE(QuorvexDontDestroyOnLoad);

void QuorvexDontDestroyOnLoad::Awake() {
    if (Instance) {
        engine::Destroy(GetObject());
        return;
    }
    Instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
    engine::App::SetTargetFrameRate(kTargetFrameRate);
    engine::App::SetScreenMaySleep(false);
}

void QuorvexDontDestroyOnLoad::OnDestroy() {
    // A destroyed copy must not clear the reference to the first root.
    if (Instance.Get() == this) Instance.Reset();
}

}  // namespace data
