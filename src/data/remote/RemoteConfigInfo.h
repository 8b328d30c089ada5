#pragma once
// The defaults asset of a remote-configuration section: its keys and default values, in order.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace data {

// One key of a section and its default value as text.
struct RemoteConfigValue {
    std::string itemKey;
    std::string itemValue;

    static void Describe(engine::Fields<RemoteConfigValue>& fields) {
        fields("itemKey", &RemoteConfigValue::itemKey)("itemValue", &RemoteConfigValue::itemValue);
    }
};

// "Data/Common/{key}_values", and "_test" after it for the developers' test values.
struct RemoteConfigInfo {
    std::vector<RemoteConfigValue> RemoteValues;

    void Clone(const RemoteConfigInfo& cloneFrom) { RemoteValues = cloneFrom.RemoteValues; }

    static void Describe(engine::Fields<RemoteConfigInfo>& fields) {
        fields("RemoteValues", &RemoteConfigInfo::RemoteValues);
    }
};

}  // namespace data
