// XML in the browser: the page's own parser (DOMParser) reads it; the element tree comes back as
// JSON [name, text, [children]].
#include "eng/XmlReader.h"

#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

// clang-format off
// walk gives null below mostDepth levels: it, JSON.stringify and convert all recurse per level.
EM_JS(char*, parseXmlInPage, (const char* xml, int length, int mostDepth, const char* tooDeep), {
    var doc = new DOMParser().parseFromString(UTF8ToString(xml, length), "application/xml");
    var problem = doc.getElementsByTagName("parsererror");
    var walk = function(element, depth) {
        if (depth >= mostDepth) return null;
        var children = [], text = null;
        for (var node = element.firstChild; node; node = node.nextSibling) {
            if (node.nodeType === Node.ELEMENT_NODE) {
                var child = walk(node, depth + 1);
                if (child === null) return null;
                children.push(child);
            } else if (text === null && (node.nodeType === Node.TEXT_NODE || node.nodeType === Node.CDATA_SECTION_NODE)) text = node.data;
        }
        return [element.tagName, text === null ? "" : text, children];
    };
    var tree = problem.length ? null : doc.documentElement ? walk(doc.documentElement, 0) : ["", "", []];
    var answer = problem.length ? {error: problem[0].textContent.split(String.fromCharCode(10))[0]}
                                : tree === null ? {error: UTF8ToString(tooDeep)} : tree;
    var json = JSON.stringify(answer);
    var size = lengthBytesUTF8(json) + 1;
    var out = _malloc(size);
    stringToUTF8(json, out, size);
    return out;
});
// clang-format on

XmlElement convert(const nlohmann::json& node) {
    // Expects the three-part array that walk builds; at and get throw on another shape.
    XmlElement element{node.at(0).get<std::string>(), node.at(1).get<std::string>(), {}};
    for (const auto& child : node.at(2)) element.children.push_back(convert(child));
    return element;
}

}  // namespace

bool XmlReader::parse(const std::string& xml, XmlElement& root, std::string& error) {
    char* answer = parseXmlInPage(xml.data(), static_cast<int>(xml.size()), kMostDepth, tooDeepError().c_str());
    nlohmann::json tree = nlohmann::json::parse(answer, nullptr, false);
    std::free(answer);
    if (tree.is_object()) {
        error = tree.value("error", std::string("not XML"));
        return false;
    }
    if (!tree.is_array()) {
        error = "the page's parser gave no tree";
        return false;
    }
    root = convert(tree);
    return true;
}

}  // namespace eng
