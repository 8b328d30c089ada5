#pragma once
// Invitation links: the player's link, which carries their cloud id as "invitedby", and the
// links the game is opened through, which record the inviter as the player's referrer.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "services/LinkService.h"

namespace Quorvex::FirebaseSystems::DynamicLinks {

// How a link is made: a short path, or one too long to guess.
enum class PathLength { Short, Unguessable };
struct DynamicLinkOptions {
    PathLength pathLength = PathLength::Short;
};

// One per run, kept across scene loads (a later copy destroys its own object). It listens for
// links once the backend check succeeds; links that open the game earlier wait in the link
// service until then. The link addresses are settings of the deployment, given in its prefab.
class QuorvexFirebaseDynamicLinks : public engine::Component {
public:
    static constexpr const char* kInvalidDynamicLinksDomain = "THIS_IS_AN_INVALID_DOMAIN";
    static constexpr const char* kInviterParameter = "invitedby";
    // The link's answer: the short link, or none when it could not be made.
    using ShortLinkTask = std::function<void(std::optional<std::string>)>;

    static inline engine::Ref<QuorvexFirebaseDynamicLinks> Instance;

    static void Describe(engine::Fields<QuorvexFirebaseDynamicLinks>& fields);

    // None when no user is signed in to the backend.
    std::optional<services::LinkDescription> CreateDynamicLinkComponents() const;
    // false, calling nobody, when there is no user to make a link for; otherwise `task` gets the
    // link or none, on a later frame.
    bool CreateAndDisplayShortLinkAsync(ShortLinkTask task);
    bool CreateAndDisplayShortLinkAsync(DynamicLinkOptions options, ShortLinkTask task);
    bool CreateAndDisplayUnguessableShortLinkAsync(ShortLinkTask task);
    std::optional<std::string> CreateAndDisplayLongLink() const;
    // A link the game was opened through.
    void OnDynamicLink(const std::string& url);

    bool FirebaseInitialized() const { return firebaseInitialized; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string kDynamicLinksDomain = kInvalidDynamicLinksDomain;
    std::string invitePage;
    std::string appStorePage;
    std::string playStorePage;
    std::string appIdentifier;
    std::string providerToken;
    std::string badgeImage;
    std::string shareMedium;
    bool firebaseInitialized = false;
    std::string logText;
};

}  // namespace Quorvex::FirebaseSystems::DynamicLinks
