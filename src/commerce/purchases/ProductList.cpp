/*
 * Finds a product by a linear search; the writable lookup goes through the const one, so both give
 * the same first match or null.
 */
#include "ProductList.h"

#include <algorithm>

namespace commerce {

ENGINE_TYPE(ProductList);

const ProductProperties* ProductList::GetProduct(std::string_view productName) const {
    const auto found = std::ranges::find(products, productName, &ProductProperties::ProductName);
    return found == products.end() ? nullptr : &*found;
}

ProductProperties* ProductList::GetProduct(std::string_view productName) {
    return const_cast<ProductProperties*>(std::as_const(*this).GetProduct(productName));
}

}  // namespace commerce
