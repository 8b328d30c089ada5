#pragma once
// The list of maps that ship as bundles, kept with the design data for the designers.

#include <vector>

#include "engine/core/Fields.h"

namespace data {

struct AssetBundleList {
    std::vector<int> assetBundleMapID;

    static void Describe(engine::Fields<AssetBundleList>& fields) {
        fields("assetBundleMapID", &AssetBundleList::assetBundleMapID);
    }
};

}  // namespace data
