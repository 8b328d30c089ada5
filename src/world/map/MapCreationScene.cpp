/*
 * Makes the map named by the active scene current, then opens its level list after a delay; other
 * scenes are left alone.
 */
#include "MapCreationScene.h"

#include "data/bundles/GameCanvasInitializer.h"
#include "data/common/CommonDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "shell/menus/MenuSystem.h"

namespace world {

ENGINE_TYPE(MapCreationScene);

void MapCreationScene::Start() {
    engine::Scene* scene = engine::Scenes::Active();
    if (!scene || scene->Name().find("Map") == std::string::npos) return;
    // The map is made current before the routine starts, so the level list opens with the data of
    // this map.
    if (auto& common = data::CommonDataManager::Instance)
        common->SetDataManager(data::GameCanvasInitializer::ConvertStringMapIDToInt(scene->Name()));
    StartRoutine(ShowLevelMenu());
}

engine::Routine MapCreationScene::ShowLevelMenu() {
    co_await engine::Seconds(kDelay);
    engine::Scene* scene = GetObject().GetScene();
    auto* menus = scene ? scene->Root().FindInChildren<shell::MenuSystem>() : nullptr;
    if (menus) menus->ShowScreen(shell::MenuSystem::kLevelMenuName, 0, nullptr);
}

}  // namespace world
