#pragma once
// Tap dispensers whose picture follows an upgrade level: of their slot, or of their food.

#include "OneTapCell.h"

namespace kitchen {

// A dispenser whose picture is the map's template "{slot name} {level}" for its slot's level.
class SlotUpgradableOneTapCell : public OneTapCell {
public:
    static void Describe(engine::Fields<SlotUpgradableOneTapCell>& fields);

    void Upgrade() override;

protected:
    void Start() override;
    void UpgradeImageOfTheSlot(bool onStart);
};

// A dispenser whose picture is the map's template "{food name}Deck {level}" for its food's level.
// Its name holds both its slot and its food, so an upgrade of either reaches it.
class DeckUpgradableOneTapCell : public OneTapCell {
public:
    static void Describe(engine::Fields<DeckUpgradableOneTapCell>& fields);

    void Upgrade() override;
    std::string GetPrefabName() override;
    engine::SpriteName GetSprite() const override;

protected:
    void Start() override;
    void UpgradeImageOfTheDeck(bool onStart);
};

}  // namespace kitchen
