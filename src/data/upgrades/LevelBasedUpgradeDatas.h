#pragma once
// The interior bonuses of the current map at a level's start: extra patience, extra level time
// and extra tip percent, summed over the interior objects at their upgrade levels.

namespace data {

class LevelBasedUpgradeDatas {
public:
    int CustomerWaitingTimeUpg() const { return customerWaitingTimeUpg; }
    int LevelTimeUpg() const { return levelTimeUpg; }
    int TipAmountUpg() const { return tipAmountUpg; }

    // Recomputes the three sums from the current map's interior table and upgrade record.
    void UpgradeDatas();

    int customerWaitingTimeUpg = 0;
    int levelTimeUpg = 0;
    int tipAmountUpg = 0;
};

}  // namespace data
