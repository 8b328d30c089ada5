#pragma once
// Decides, when the main menu starts and when the app returns after a long absence, whether the
// local save may simply be uploaded, whether the cloud copy is taken, or whether the player
// chooses between the two.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace online {

class LoginSystemManager;

// The rule rests on the device id that every upload writes: a cloud copy written by this device
// is older than or equal to the local save. Until a comparison decides, the copies are not in
// step and the periodic upload waits. A read that fails decides nothing: no upload, and the next
// start of the scene compares again.
class RemoteDiffResolver : public engine::Component {
public:
    static constexpr double kReturnSeconds = 900.0;
    static constexpr const char* kChoiceScreen = "RemoteDiff";

    static inline bool userDataSynchroned = false;
    static inline bool checkedBefore = false;
    static inline engine::Date previousDate;

    static void Describe(engine::Fields<RemoteDiffResolver>& fields);

    static bool HasUserDataSynchroned() { return userDataSynchroned; }
    void CheckRemoteDiff();

    // What the game knows of the cloud copy in this sign-in: reads under way, whether the last
    // one failed, and whether the player owes the choice of copy. The upload after a purchase
    // waits for all three to clear.
    static void CloudReadStarted();
    static void CloudReadEnded(bool failed);
    static void SetChoiceOwed(bool owed) { choiceOwed = owed; }
    static bool MayUploadAfterPurchase() { return readsInFlight == 0 && !lastReadFailed && !choiceOwed; }
    // Sign-out: nothing is known of the next account's copy.
    static void Forget();

    // The device whose saves always take the cloud copy without a choice; a setting of the scene.
    const std::string& SkipChoiceDeviceId() const { return skipChoiceDeviceID; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPause(bool paused);
    void OnFocus(bool focused);
    void ShowChoice();

    static inline int readsInFlight = 0;
    static inline bool lastReadFailed = false;
    static inline bool choiceOwed = false;

    engine::Ref<LoginSystemManager> loginSystenManager;
    std::string skipChoiceDeviceID;
    int pauseListener = 0;
    int focusListener = 0;
};

}  // namespace online
