/*
 * Keeps the analytics agents in one static struct, created on first use, that the getters and
 * setters share. Each getter lends a plain pointer that is null until its setter has run, so it
 * needs a check before use. Replacing or clearing an agent destroys it and leaves pointers lent
 * earlier dangling.
 */
#include "AnalyticsService.h"

namespace services {

namespace {

struct Installed {
    std::unique_ptr<FacebookAppEvents> facebook;
    std::unique_ptr<FirebaseAnalytics> firebase;
    std::unique_ptr<GameAnalyticsAgent> gameAnalytics;
    std::unique_ptr<AppsFlyerAgent> appsFlyer;
    std::unique_ptr<FlurryAgent> flurry;
};

Installed& Services() {
    static Installed installed;
    return installed;
}

}  // namespace

FacebookAppEvents* AnalyticsServices::Facebook() {
    return Services().facebook.get();
}
FirebaseAnalytics* AnalyticsServices::Firebase() {
    return Services().firebase.get();
}
GameAnalyticsAgent* AnalyticsServices::GameAnalytics() {
    return Services().gameAnalytics.get();
}
AppsFlyerAgent* AnalyticsServices::AppsFlyer() {
    return Services().appsFlyer.get();
}
FlurryAgent* AnalyticsServices::Flurry() {
    return Services().flurry.get();
}

void AnalyticsServices::SetFacebook(std::unique_ptr<FacebookAppEvents> service) {
    Services().facebook = std::move(service);
}
void AnalyticsServices::SetFirebase(std::unique_ptr<FirebaseAnalytics> service) {
    Services().firebase = std::move(service);
}
void AnalyticsServices::SetGameAnalytics(std::unique_ptr<GameAnalyticsAgent> service) {
    Services().gameAnalytics = std::move(service);
}
void AnalyticsServices::SetAppsFlyer(std::unique_ptr<AppsFlyerAgent> service) {
    Services().appsFlyer = std::move(service);
}
void AnalyticsServices::SetFlurry(std::unique_ptr<FlurryAgent> service) {
    Services().flurry = std::move(service);
}

// Assigning a fresh struct moves nulls in, which destroys the installed agents in declaration
// order, facebook first; the struct itself stays, so the setters work again afterwards.
void AnalyticsServices::Clear() {
    Services() = Installed{};
}

}  // namespace services
