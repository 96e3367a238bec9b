/*
 * Reads the version and package address from an update manifest and compares dotted versions as
 * numbers.
 */
#include "protocol/update_manifest.h"

#include <array>

#include <pugixml.hpp>

#include "platform/numbers.h"

namespace talvero {
namespace {

// The array starts at zeros, so "1.2" gives 1, 2, 0, while a fourth part is ignored.
std::array<int, 3> versionNumbers(std::string_view version) {
    std::array<int, 3> numbers{};
    const auto pieces = split(version, ".");
    for (std::size_t i = 0; i < std::min(numbers.size(), pieces.size()); ++i) {
        numbers[i] = parseNumber(pieces[i]).value_or(0);
    }
    return numbers;
}

}  // namespace

std::optional<UpdateManifest> readUpdateManifest(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata)) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const pugi::xml_node child : document.document_element()) {
        // Text nodes between the elements are skipped, but an empty element still counts, as an
        // empty string.
        if (child.type() == pugi::node_element) texts.emplace_back(child.text().get());
    }
    if (texts.size() < 2) return std::nullopt;
    return UpdateManifest{texts[0], texts[1]};
}

bool checkVersionNew(std::string_view offered, std::string_view own) {
    // Arrays compare from the first part on, so 1.10.0 beats 1.9.9, which a text comparison would
    // get wrong.
    return versionNumbers(offered) > versionNumbers(own);
}

}  // namespace talvero
