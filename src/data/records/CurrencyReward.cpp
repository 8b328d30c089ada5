#include "CurrencyReward.h"

#include <fmt/format.h>

namespace data {

std::string CurrencyReward::ToString() const {
    return fmt::format("{}:{}", engine::detail::FormatEnum(engine::EnumNames<MoneyType>::Get(), static_cast<int>(type)),
                       amount);
}

}  // namespace data
