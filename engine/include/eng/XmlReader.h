#pragma once
#include <string>
#include <vector>

namespace eng {

// An element of a parsed XML document: what property lists are read from.
struct XmlElement {
    std::string name;
    std::string text;                  // the element's first run of character data
    std::vector<XmlElement> children;  // elements only, in document order
};

// The desktop reads XML with pugixml, the browser with its own parser.
class XmlReader {
public:
    // The document's root element; false with a one-line reason when the text is not XML or
    // nests deeper than kMostDepth elements.
    static bool parse(const std::string& xml, XmlElement& root, std::string& error);

    // Every reader of the tree recurses once per level; property lists are a few levels deep.
    static constexpr int kMostDepth = 64;
    static std::string tooDeepError() { return "nested deeper than " + std::to_string(kMostDepth) + " elements"; }
};

}  // namespace eng
