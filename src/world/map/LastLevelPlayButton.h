#pragma once
// The world map's Play button: the furthest bought map and its next level, one tap away.

#include "engine/core/Fields.h"
#include "shell/buttons/ButtonType.h"

namespace engine {
class Text;
}  // namespace engine

namespace world {

// Names the highest bought map and the level it recommends; a tap starts that map's next level
// at once, or opens the map window when the map's content still has to be downloaded.
class LastLevelPlayButton : public shell::ButtonType {
public:
    float additionalTime = 0;
    engine::Ref<engine::Text> mapName;
    engine::Ref<engine::Text> mapLevelNumber;

    static void Describe(engine::Fields<LastLevelPlayButton>& fields);

    // The map name and the recommended level's number.
    void SetTheTextsOfPlayButton();
    // The highest map id whose bought flag is set; 1 when none is.
    static int GetLastMapID();
    void OnButtonClick(const std::string& tag) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged();
    void ShowMapName(int mapID);
};

}  // namespace world
