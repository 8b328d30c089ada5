#include "StringSerializer.h"

namespace data {

std::string StringSerializer::Declaration() {
    // Part of the fixed record form. The text is only ever kept as a string, and readers ignore
    // the declaration and take the text as the UTF-8 it is.
    return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
}

std::optional<engine::Node> StringSerializer::ParseRoot(std::string_view text, const std::string& rootName) {
    if (text.empty()) return std::nullopt;
    engine::Node root = engine::ParseXml(text, "saved record");
    if (root.tag != rootName) return std::nullopt;
    return root;
}

}  // namespace data
