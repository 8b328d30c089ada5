#pragma once
// One friend who also plays: who found them, and the four numbers of their cloud summary.

#include <string>

#include <fmt/format.h>

namespace online {

// The provider through which the friend was found ("facebook" or "playservices"), the friend's
// name there and their id there.
struct AuthProviderInfo {
    std::string authprovidername;
    std::string name;
    std::string id;
};

// The friend's cloud summary, in its order.
struct FirebaseInfo {
    int level = 0;
    int exp = 0;
    int coin = 0;
    int diamond = 0;

    std::string ToString() const {
        return fmt::format("level : {0} , exp : {1} , coin : {2} , diamond: {3}", level, exp, coin, diamond);
    }
};

struct FriendListData {
    AuthProviderInfo authProviderInfo;
    FirebaseInfo firebaseInfo;
};

}  // namespace online
