/*
 * Renders campaigns as multi-line text, the product fields following the common ones; loaded
 * pictures appear only as a count, while the payload and each sprite name get lines of their own.
 */
#include "CampaignData.h"

#include <fmt/format.h>

namespace commerce {

std::string CampaignData::ToString() const {
    std::string text = fmt::format("\n{0},\n{1},\n{2},\n{3},\n{4}\n{5}\n{6}\n", id, type, isActive, startDate.ToIso(),
                                   endDate.ToIso(), spriteList.size(), payload);
    for (const auto& name : spriteNames) text += name + "\n";
    return text;
}

std::string ProductCampaignData::ToString() const {
    return CampaignData::ToString() + fmt::format("\n{0},\n{1},\n{2},\n{3},\n{4}", productID, headerKey, messageKey,
                                                  discountRatio, moneyValue.ToString());
}

}  // namespace commerce
