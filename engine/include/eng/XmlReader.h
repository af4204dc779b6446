#pragma once
#include <string>
#include <vector>

namespace eng {

// An element of a parsed XML document: what property lists are read from.
struct XmlElement {
    std::string name;
    std::string text;  // the element's first run of character data
    std::vector<XmlElement> children;  // elements only, in document order
};

// The desktop reads XML with pugixml, the browser with its own parser.
class XmlReader {
public:
    // The document's root element; false with a one-line reason when the text is not XML.
    static bool parse(const std::string& xml, XmlElement& root, std::string& error);
};

}  // namespace eng
