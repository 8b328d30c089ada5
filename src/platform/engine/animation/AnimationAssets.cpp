/*
 * Reads the XML file of a clip or controller into a node tree and turns a missing file into a
 * LoadError.
 */
#include "AnimationAssets.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"

namespace engine {

Node ReadAnimationFile(std::string_view path, std::string_view kind) {
    const std::string file = std::string(path) + ".xml";
    auto bytes = Assets::Read(file);
    if (!bytes) throw LoadError(fmt::format("no {} {}", kind, file));
    return ParseXml(*bytes, Assets::Describe(file));
}

}  // namespace engine
