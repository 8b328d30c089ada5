/*
 * Reads a record's XML through Assets and parses it under the name Describe gives.
 */
#include "Records.h"

namespace engine {

std::optional<Node> Records::LoadNode(std::string_view path) {
    std::string file = std::string(path) + ".xml";
    auto bytes = Assets::Read(file);
    if (!bytes) return std::nullopt;
    return ParseXml(*bytes, Assets::Describe(file));
}

}  // namespace engine
