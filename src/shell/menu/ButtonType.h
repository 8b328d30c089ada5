#pragma once
// The base of the game's buttons: the number and name a button list gives each of its buttons.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {

// Carries what a subclass gives meaning to: the level button reads its number as its level.
class ButtonType : public engine::Component {
public:
    static void Describe(engine::Fields<ButtonType>& fields) {
        fields("itemID", &ButtonType::itemID)("itemName", &ButtonType::itemName);
    }

    int ItemID() const { return itemID; }
    void SetItemID(int id) { itemID = id; }
    const std::string& ItemName() const { return itemName; }
    void SetItemName(std::string name) { itemName = std::move(name); }

private:
    int itemID = 0;
    std::string itemName;
};

}  // namespace shell
