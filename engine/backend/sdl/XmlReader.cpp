/*
 * Parses XML text with pugixml and copies its root element, level by level, into a tree of
 * XmlElement.
 */
#include "eng/XmlReader.h"

#include <pugixml.hpp>

namespace eng {
namespace {

XmlElement convert(const pugi::xml_node& node) {
    XmlElement element{node.name(), node.child_value(), {}};
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element) element.children.push_back(convert(child));
    return element;
}

}  // namespace

bool XmlReader::parse(const std::string& xml, XmlElement& root, std::string& error) {
    pugi::xml_document doc;
    // The extra flag keeps whitespace-only text where it is an element's sole child.
    pugi::xml_parse_result result =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    // On failure root keeps its former value.
    if (!result) {
        error = result.description();
        return false;
    }
    root = convert(doc.document_element());
    return true;
}

}  // namespace eng
