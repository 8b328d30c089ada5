/*
 * Adds one reward area per call, made from the template and filled from the reward; without a
 * template name nothing is built. Calls add up, so a row that is to be filled anew has to be
 * cleared first.
 */
#include "GiveAwayContainer.h"

#include "PriceInfoArea.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneFiles.h"

namespace shell {

ENGINE_TYPE(GiveAwayContainer);

void GiveAwayContainer::Describe(engine::Fields<GiveAwayContainer>& fields) {
    fields("giveAwayProduct", &GiveAwayContainer::giveAwayProduct);
    fields.Call("RemoveAllChildren", &GiveAwayContainer::RemoveAllChildren);
}

void GiveAwayContainer::CreateGiveAwayProducts(const data::CurrencyReward& reward) {
    if (giveAwayProduct.value.empty()) return;
    const auto& product = engine::SceneFiles::RequireTemplate(giveAwayProduct.value);
    engine::Object& made = engine::SceneFiles::Instantiate(product, GetObject());
    if (auto* area = made.FindInChildren<PriceInfoArea>(true)) area->SetPriceInfoArea(reward);
}

void GiveAwayContainer::RemoveAllChildren() {
    // The test spares an area on the container's own object, since destroying that would take the
    // container with it.
    for (auto* area : GetObject().FindAllInChildren<PriceInfoArea>(true))
        if (&area->GetObject() != &GetObject()) engine::Destroy(area->GetObject());
}

}  // namespace shell
