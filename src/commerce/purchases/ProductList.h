#pragma once
// The real-money catalogue: every product the store sells, with what one purchase grants.

#include <string>
#include <string_view>
#include <vector>

#include "data/records/MoneyValue.h"
#include "engine/core/Fields.h"

namespace commerce {

// One product. Its name is its key in the game and the last part of its store id.
struct ProductProperties {
    std::string ProductName;
    std::string HeaderKey;
    data::MoneyValue ProductMoneyVal;
    // Extra share added to every reward when granted: 0.5 grants half as much again.
    float amountIncreaseRatio = 0;
    engine::SpriteName ProductSprite;

    ProductProperties() = default;
    ProductProperties(const ProductProperties&) = default;
    ProductProperties& operator=(const ProductProperties&) = default;

    float AmountIncreaseRatio() const { return amountIncreaseRatio; }
    void SetAmountIncreaseRatio(float ratio) { amountIncreaseRatio = ratio; }

    static void Describe(engine::Fields<ProductProperties>& fields) {
        fields("ProductName", &ProductProperties::ProductName)("HeaderKey", &ProductProperties::HeaderKey)(
            "ProductMoneyVal", &ProductProperties::ProductMoneyVal)(
            "amountIncreaseRatio", &ProductProperties::amountIncreaseRatio)("ProductSprite",
                                                                            &ProductProperties::ProductSprite);
    }
};

// The design table "Data/Common/ProductList". The run works on one copy, made when the purchase
// wrapper wakes, so what campaigns change in a product lasts for the run. Products are looked up
// by name when needed, not held: adding a product may move the others.
struct ProductList {
    static constexpr const char* kResourcePath = "Data/Common/ProductList";

    std::string productBundleIDFirstPart;
    std::vector<ProductProperties> products;

    // Exact names, case included.
    bool Contains(std::string_view productName) const { return GetProduct(productName) != nullptr; }
    // The first product of that name, or null.
    const ProductProperties* GetProduct(std::string_view productName) const;
    ProductProperties* GetProduct(std::string_view productName);

    static void Describe(engine::Fields<ProductList>& fields) {
        fields("productBundleIDFirstPart", &ProductList::productBundleIDFirstPart)("products", &ProductList::products);
    }
};

}  // namespace commerce
