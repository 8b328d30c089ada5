#pragma once
// A row of extra rewards that come free with an offer.

#include "data/records/CurrencyReward.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {

// Builds one reward area from its template per give-away, under its own object.
class GiveAwayContainer : public engine::Component {
public:
    static void Describe(engine::Fields<GiveAwayContainer>& fields);

    void CreateGiveAwayProducts(const data::CurrencyReward& reward);
    void RemoveAllChildren();

private:
    engine::TemplateName giveAwayProduct;
};

}  // namespace shell
