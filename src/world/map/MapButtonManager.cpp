/*
 * Numbers a list of buttons on waking and names them after the islands found below this object,
 * pairing the two lists by position.
 */
#include "MapButtonManager.h"

#include <fmt/format.h>

#include "MapButton.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"

namespace world {

ENGINE_TYPE(MapButtonManager);

void MapButtonManager::Describe(engine::Fields<MapButtonManager>& fields) {
    fields("setButtonsOnAwake", &MapButtonManager::setButtonsOnAwake)(
        "buttonTypeArray", &MapButtonManager::buttonTypeArray)("typeName", &MapButtonManager::typeName)(
        "LastButtonLocation", &MapButtonManager::LastButtonLocation);
}

void MapButtonManager::Awake() {
    if (!setButtonsOnAwake) return;
    const std::vector<MapButton*> islands = GetObject().FindAllInChildren<MapButton>(true);
    for (size_t i = 0; i < buttonTypeArray.size(); ++i) {
        shell::ButtonType* entry = buttonTypeArray[i].Get();
        if (!entry) continue;
        entry->SetItemID(static_cast<int>(i));
        // If the first island is map 3, entry 0 is named "Map03" and labelled 1. Entries beyond
        // the last island still get id and label but keep their name.
        if (i < islands.size()) entry->SetItemName(fmt::format("{}{:02}", "Map", islands[i]->MapID()));
        if (auto* label = entry->GetObject().FindInChildren<engine::Text>(true)) label->SetText(std::to_string(i + 1));
    }
}

}  // namespace world
