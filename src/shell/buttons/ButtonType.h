#pragma once
// The base of every button of the game: a click sounds and calls one overridable handler.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace shell {

// Beside a UI button on the same object, it hands every click to OnButtonClick with the object's
// tag. Without a UI button it never reacts. Subclasses decide what a click does; those that want
// the click sound call the base.
class ButtonType : public engine::Component {
public:
    // The tag the small buttons pass so that they always make the plain click.
    static constexpr const char* kUntagged = "Untagged";

    int ItemID() const { return itemID; }
    void SetItemID(int id) { itemID = id; }
    const std::string& ItemName() const { return itemName; }
    void SetItemName(std::string name) { itemName = std::move(name); }

    static void Describe(engine::Fields<ButtonType>& fields) {
        fields("itemID", &ButtonType::itemID)("itemName", &ButtonType::itemName);
    }

    // Sounds the click chosen by the tag.
    virtual void OnButtonClick(const std::string& tag);

protected:
    void Awake() override;

    int itemID = 0;
    std::string itemName;
    engine::Ref<engine::Button> button;

private:
    void Clicked();
};

}  // namespace shell
