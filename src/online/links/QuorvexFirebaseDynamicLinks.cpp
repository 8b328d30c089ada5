/*
 * Turns the signed-in player's id into an invitation link and, on the receiving side, turns an
 * opened link back into a stored referrer. Start asks for the dependency check and, once it
 * passes, registers OnDynamicLink with the link service; OnDestroy takes the listener off again.
 * The short and long link methods share CreateDynamicLinkComponents, which yields nothing without
 * a user. kInviterParameter ties the two directions together, being written into the link and read
 * back from it. Short links answer through a callback, the long one by its return value.
 */
#include "QuorvexFirebaseDynamicLinks.h"

#include <fmt/format.h>

#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/common/CommonDataManager.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"
#include "online/backend/QuorvexFirebaseDependencyChecker.h"
#include "services/ServiceAnswers.h"

namespace Quorvex::FirebaseSystems::DynamicLinks {

using Quorvex::Analytics::AnalyticsBroadcaster;
using services::TaskOutcome;

ENGINE_TYPE(QuorvexFirebaseDynamicLinks);

namespace {

constexpr const char* kMinimumVersion = "1";

// Three cases give none, and callers needn't tell them apart: no authentication object, no user
// info held, or an empty answer from GetUserInfo.
std::optional<std::string> SignedInUid() {
    auto* authentication = online::QuorvexFirebaseAuthentication::instance;
    const auto user = authentication && authentication->HasUserInfo() ? authentication->GetUserInfo() : std::nullopt;
    return user ? std::optional(user->uid) : std::nullopt;
}

}  // namespace

void QuorvexFirebaseDynamicLinks::Describe(engine::Fields<QuorvexFirebaseDynamicLinks>& fields) {
    fields("kDynamicLinksDomain", &QuorvexFirebaseDynamicLinks::kDynamicLinksDomain)(
        "invitePage", &QuorvexFirebaseDynamicLinks::invitePage)(
        "appStorePage", &QuorvexFirebaseDynamicLinks::appStorePage)("playStorePage",
                                                                    &QuorvexFirebaseDynamicLinks::playStorePage)(
        "appIdentifier", &QuorvexFirebaseDynamicLinks::appIdentifier)("providerToken",
                                                                      &QuorvexFirebaseDynamicLinks::providerToken)(
        "badgeImage", &QuorvexFirebaseDynamicLinks::badgeImage)("shareMedium",
                                                                &QuorvexFirebaseDynamicLinks::shareMedium);
}

void QuorvexFirebaseDynamicLinks::Awake() {
    // The first one to wake keeps the place. A later copy leaves before it can take over Instance
    // or be kept across loads.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(GetObject());
        return;
    }
    Instance = this;
    engine::Scenes::KeepAcrossLoads(GetObject());
}

void QuorvexFirebaseDynamicLinks::Start() {
    // A copy that Awake has given up must not replace the listener of the kept one.
    if (Instance.Get() != this) return;
    auto* checker = online::QuorvexFirebaseDependencyChecker::Instance();
    if (!checker) return;
    checker->CheckAndFixDependenciesAsync(
        [this](services::DependencyStatus status) {
            if (status != services::DependencyStatus::Available)
                return engine::Log::Error(
                    std::string("QuorvexFirebaseDynamicLinks: Could not resolve all Firebase dependencies: ") +
                    std::string(services::NameOf(status)));
            auto* links = services::DynamicLinkService::Get();
            if (!links) return;
            // The link service may hold this callback longer than the component lives, so the flag
            // is checked before `this` is used.
            links->SetListener([this, life = LifeFlag()](const std::string& url) {
                if (life->alive) OnDynamicLink(url);
            });
            // Set only after the listener is in place, so that OnDestroy knows there is one to
            // remove. A failed check or an absent service leaves it false.
            firebaseInitialized = true;
        },
        false, LifeFlag());
}

void QuorvexFirebaseDynamicLinks::OnDestroy() {
    // A destroyed copy stops here, since clearing the listener would cut off the instance still in
    // use.
    if (Instance.Get() != this) return;
    if (firebaseInitialized)
        if (auto* links = services::DynamicLinkService::Get()) links->SetListener(nullptr);
    firebaseInitialized = false;
}

std::optional<services::LinkDescription> QuorvexFirebaseDynamicLinks::CreateDynamicLinkComponents() const {
    const auto uid = SignedInUid();
    if (!uid) {
        engine::Log::Info("QuorvexFirebaseDynamicLinks: Could not get user firebase authentication id.");
        return std::nullopt;
    }
    using engine::Localization;
    services::LinkDescription description;
    // With the uid "u1" the link is invitePage followed by "?invitedby=u1". The "?" is fixed, so
    // invitePage must not carry a query of its own, and the uid is encoded so that its characters
    // can't break the query.
    description.link = fmt::format("{}?{}={}", invitePage, kInviterParameter, services::EncodeQueryValue(*uid));
    description.domainUriPrefix = kDynamicLinksDomain;
    // One identifier fills the iOS bundle, iOS URL scheme and Android package keys, so the builds
    // for both platforms have to share it. The title and description are translated here, so the
    // link's preview carries the language in use when it was made.
    description.parameters = {
        {"utm_source", "Panlore"},
        {"utm_medium", shareMedium},
        {"utm_campaign", "Referral"},
        {"utm_term", "FriendsInvite"},
        {"utm_content", "FirstMessage"},
        {"ibi", appIdentifier},
        {"ipbi", appIdentifier},
        {"ifl", appStorePage},
        {"ipfl", appStorePage},
        {"ius", appIdentifier},
        {"imv", kMinimumVersion},
        {"ct", "Referral"},
        {"pt", providerToken},
        {"apn", appIdentifier},
        {"afl", playStorePage},
        {"amv", kMinimumVersion},
        {"st", Localization::Translate("Panlore_Title")},
        {"sd", Localization::Translate("Panlore_Description")},
        {"si", badgeImage},
    };
    return description;
}

bool QuorvexFirebaseDynamicLinks::CreateAndDisplayShortLinkAsync(ShortLinkTask task) {
    return CreateAndDisplayShortLinkAsync(DynamicLinkOptions{}, std::move(task));
}

bool QuorvexFirebaseDynamicLinks::CreateAndDisplayUnguessableShortLinkAsync(ShortLinkTask task) {
    return CreateAndDisplayShortLinkAsync(DynamicLinkOptions{PathLength::Unguessable}, std::move(task));
}

// The domain is checked before the user, so an unconfigured domain gives true and an answer of
// none even when nobody is signed in. Only a missing user returns false, and that path leaves
// `task` uncalled.
bool QuorvexFirebaseDynamicLinks::CreateAndDisplayShortLinkAsync(DynamicLinkOptions options, ShortLinkTask task) {
    if (kDynamicLinksDomain == kInvalidDynamicLinksDomain) {
        engine::Log::Error(
            "QuorvexFirebaseDynamicLinks: the dynamic-link domain is not configured, so link shortening will fail");
        // Posted rather than called here, so that the caller has its return value before the
        // answer arrives.
        services::ServiceAnswers::Post([task = std::move(task)] { task(std::nullopt); });
        return true;
    }
    const auto description = CreateDynamicLinkComponents();
    if (!description) return false;
    auto* links = services::DynamicLinkService::Get();
    if (!links) {
        services::ServiceAnswers::Post([task = std::move(task)] { task(std::nullopt); });
        return true;
    }
    links->CreateShortLink(
        *description, options.pathLength == PathLength::Unguessable,
        [task = std::move(task)](TaskOutcome outcome, std::string linkOrCause,
                                 const std::vector<std::string>& warnings) {
            // linkOrCause holds the link on success and the cause on a fault, so the outcome is
            // sorted out before it is used. Each way out of this callback calls `task` once.
            if (outcome == TaskOutcome::Canceled) {
                engine::Log::Info("QuorvexFirebaseDynamicLinks: Short link creation canceled");
                return task(std::nullopt);
            }
            if (outcome == TaskOutcome::Faulted) {
                engine::Log::Info(
                    fmt::format("QuorvexFirebaseDynamicLinks: Short link creation failed {0}", linkOrCause));
                return task(std::nullopt);
            }
            engine::Log::Info(fmt::format("QuorvexFirebaseDynamicLinks: Generated short link {0}", linkOrCause));
            // Warnings don't spoil the link: they are logged, and the link is still handed over.
            if (!warnings.empty()) {
                engine::Log::Info("Warnings:");
                for (const auto& warning : warnings) engine::Log::Info("  " + warning);
            }
            task(std::move(linkOrCause));
        });
    return true;
}

std::optional<std::string> QuorvexFirebaseDynamicLinks::CreateAndDisplayLongLink() const {
    const auto description = CreateDynamicLinkComponents();
    auto* links = services::DynamicLinkService::Get();
    // Both the user and the service are needed. The empty result doesn't tell which was missing,
    // though a missing user has been logged by then.
    if (!description || !links) return std::nullopt;
    std::string link = links->LongLink(*description);
    engine::Log::Info(fmt::format("QuorvexFirebaseDynamicLinks: Long dynamic link {0}", link));
    return link;
}

void QuorvexFirebaseDynamicLinks::OnDynamicLink(const std::string& url) {
    engine::Log::Info(fmt::format("QuorvexFirebaseDynamicLinks: Received dynamic link {0}", url));
    const auto inviter = url.empty() ? std::nullopt : services::QueryParameter(url, kInviterParameter);
    // Only a link with a non-empty "invitedby" goes further: one ending in "?invitedby=u1" stores
    // "u1" as ReferrerID, replacing any earlier referrer.
    if (!inviter || inviter->empty()) return;
    auto progress = data::SaveManager::GetProgressInfo();
    auto* common = data::CommonDataManager::Instance.Get();
    // The record in memory wins over the saved one, so that changes it holds and the save doesn't
    // yet have are not lost. With neither, an empty record is started.
    if (common && common->commonProgressInfo) progress = common->commonProgressInfo;
    if (!progress) progress.emplace();
    progress->ReferrerID = *inviter;
    // Both places get the same record; otherwise a later save from memory could drop the referrer.
    if (common) common->commonProgressInfo = progress;
    data::SaveManager::SaveProgressInfo(progress);
    // The referral is reported as an install source only on the first open. Later links still
    // update the referrer but send no event.
    if (!data::CommonVariables::Instance || !data::CommonVariables::Instance->IsFirstOpen) return;
    AnalyticsBroadcaster::LogCustomEvent("Install_Source", "Referral", 1);
    AnalyticsBroadcaster::SetUserProperties("Is_Referred", "true", nullptr, nullptr);
}

}  // namespace Quorvex::FirebaseSystems::DynamicLinks
