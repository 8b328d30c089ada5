#pragma once
// One friend in the friends panel: name, experience level and the gift button with its cooldown.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace shell {
class CountDownTimer;
}

namespace online {

struct FriendListData;

// A friend may be sent one gift per SendGiftTime minutes; the time of the last gift is saved per
// friend, so the cooldown survives the panel and the app.
class FriendUIButton : public engine::Component {
public:
    static constexpr int kDefaultSendGiftMinutes = 1440;
    static constexpr float kHalfOpacity = 0.5f;

    static void Describe(engine::Fields<FriendUIButton>& fields);

    // Fills the row for the friend with that cloud id, reading the saved gift time against now.
    void SetFriend(const std::string& firebaseuid, const FriendListData& data, engine::Date now);
    void SendGiftBtn(const std::string& id, engine::Button& btn);

    // Whether a gift last sent at `giftTime` may be sent again at `now`.
    static bool MayGiftAgain(engine::Date giftTime, engine::Date now, int sendGiftMinutes);

    engine::Button* GiftButton() const { return giftButton.Get(); }

private:
    void ShowCountDown(engine::Date endTime, bool restoreOpacity);

    engine::Ref<engine::Text> username;
    engine::Ref<engine::Text> xpLevel;
    engine::Ref<engine::Button> giftButton;
    engine::Ref<shell::CountDownTimer> countDownTimer;
    int SendGiftTime = kDefaultSendGiftMinutes;
};

}  // namespace online
