#pragma once
// The persistent root: the object that carries the run-time services across scene loads.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace data {

// The first root stays for the whole run and fixes the frame rate and screen sleep; any later copy
// destroys itself.
class QuorvexDontDestroyOnLoad : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    static inline engine::Ref<QuorvexDontDestroyOnLoad> Instance;

    static void Describe(engine::Fields<QuorvexDontDestroyOnLoad>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace data
