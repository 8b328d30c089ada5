#include "StringSerializer.h"

namespace data {

std::string StringSerializer::Declaration() {
    // The text is kept as a string, never as bytes, so the declaration names the string's own
    // encoding as the records have always said it; readers ignore it.
    return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
}

std::optional<engine::Node> StringSerializer::ParseRoot(std::string_view text, const std::string& rootName) {
    if (text.empty()) return std::nullopt;
    engine::Node root = engine::ParseXml(text, "saved record");
    if (root.tag != rootName) return std::nullopt;
    return root;
}

}  // namespace data
