#include "eng/XmlReader.h"

#include <pugixml.hpp>

namespace eng {
namespace {

// False, with the tree cut short, below kMostDepth levels: the parser keeps no stack of its own,
// this does.
bool convert(const pugi::xml_node& node, int depth, XmlElement& element) {
    if (depth >= XmlReader::kMostDepth) return false;
    element = {node.name(), node.child_value(), {}};
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (!convert(child, depth + 1, element.children.emplace_back())) return false;
    }
    return true;
}

}  // namespace

bool XmlReader::parse(const std::string& xml, XmlElement& root, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
        error = result.description();
        return false;
    }
    if (!convert(doc.document_element(), 0, root)) {
        root = {};
        error = tooDeepError();
        return false;
    }
    return true;
}

}  // namespace eng
