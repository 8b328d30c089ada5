#pragma once
// Design tables and other described records loaded by resource path.

#include <optional>
#include <string>
#include <string_view>

#include "Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine {

// Loads "Data/Map01/ItemInfoList" from Data/Map01/ItemInfoList.xml into a fresh copy of a record.
class Records {
public:
    // The parsed element of a record file; throws a LoadError naming file and line when malformed.
    static std::optional<Node> LoadNode(std::string_view path);

    // A new record read from its file, or none when there is no such file; errors are load errors.
    template <class T>
    static std::optional<T> Load(std::string_view path) {
        auto node = LoadNode(path);
        if (!node) return std::nullopt;
        T record{};
        ReadRecord(record, *node);
        return record;
    }
};

}  // namespace engine
