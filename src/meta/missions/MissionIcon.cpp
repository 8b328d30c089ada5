/*
 * Counts the accomplished missions and shows the number on two badges, hiding both at zero. Awake
 * finds the badges and the manager, and without a manager the whole button is switched off. Start
 * listens for loads, finished missions and claims, and each of them leads to a full recount in
 * Refresh.
 */
#include "MissionIcon.h"

#include <fmt/format.h>

#include "MissionManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"

namespace meta {

ENGINE_TYPE(MissionIcon);

namespace {

void ShowCount(const engine::Ref<engine::Object>& badge, bool shown, const std::string& text) {
    if (!badge) return;
    badge->SetActive(shown);
    if (auto* label = badge->FindInChildren<engine::Text>(true)) label->SetText(text);
}

}  // namespace

std::string MissionIcon::BadgeText(int count) {
    return count > kMostShown ? fmt::format("{}+", kMostShown) : fmt::format("{}", count);
}

void MissionIcon::Awake() {
    if (auto* scene = GetObject().GetScene()) notificationHolderAtTab = scene->Root().Find(kTabBadge);
    notificationObject = GetObject().Find("NotificationParentObject");
    achievementManager = MissionManager::Instance();
    if (!achievementManager) GetObject().SetActive(false);
}

void MissionIcon::Start() {
    if (!achievementManager) return;
    achievementManager->OnLoadNotifier.Add([this] { Refresh(); }, LifeFlag());
    achievementManager->OnAccomplishNotifier.Add([this](const std::vector<data::Achievement>&) { Refresh(); },
                                                 LifeFlag());
    achievementManager->OnClaimNotifier.Add([this](const data::Achievement&) { Refresh(); }, LifeFlag());
    // The manager raises its load event inside its own Awake, before this listener was added, so
    // the first count is made here.
    Refresh();
}

void MissionIcon::Refresh() {
    int ready = 0;
    if (achievementManager)
        for (const auto& mission : achievementManager->Missions().achievements)
            if (mission.status == data::Achievement::Status::ACCOMPLISHED) ++ready;
    const std::string text = BadgeText(ready);
    ShowCount(notificationHolderAtTab, ready > 0, text);
    ShowCount(notificationObject, ready > 0, text);
}

}  // namespace meta
