#include "core/CCSVParse.h"

#include <algorithm>

#include "core/BoPoint.h"
#include "core/CipherText.h"
#include "eng/FileUtils.h"
#include "eng/Log.h"
#include "eng/Utf8.h"

namespace {
// A run of line feeds alone is the blank line that follows the last CR LF, not a row.
bool isBlankLine(const std::string& run) { return run.find_first_not_of('\n') == std::string::npos; }
}  // namespace

CCSVParse::CCSVParse(std::istream&, const std::string& separator) : separator(separator) {}

int CCSVParse::openFile(const std::string& name) {
    lines.clear();
    fileName = name;
    auto bytes = eng::FileUtils::getInstance().getDataFromFile(name);
    if (!bytes) return 0;
    auto text = decodeTable(*bytes);
    if (!text) {
        eng::logWarning("table %s does not decode with the data key; it is left empty", name.c_str());
        return 0;
    }
    size_t position = 0;
    while (position < text->size()) {
        size_t end = std::min(text->find('\r', position), text->size());
        std::string run = text->substr(position, end - position);
        if (!isBlankLine(run)) lines.push_back(std::move(run));
        position = end + 1;
    }
    warnOfBareLineFeeds();
    return 1;
}

// Lines end at carriage returns: a line feed alone joins the next line to this one, and a file
// written with line feeds only is one line without rows.
void CCSVParse::warnOfBareLineFeeds() const {
    for (size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].find('\n', 1) == std::string::npos) continue;
        eng::logWarning(
            "table %s: line %zu holds a line feed without a carriage return, so it runs on into the next "
            "(lines end with CR LF)",
            fileName.c_str(), n);
        return;
    }
}

std::optional<std::string> CCSVParse::decodeTable(std::string_view fileBytes) {
    auto text = CipherText::open(fileBytes, CipherText::dataKey());
    if (!text) return std::nullopt;
    text->resize(std::min(text->size(), text->find('\0')));
    if (!eng::Utf8::isValid(*text)) return std::nullopt;
    return text;
}

TextList CCSVParse::columnNames() const { return lines.size() > 1 ? BoPoint::split(lines[1], ",") : TextList(); }

Table CCSVParse::rows(const std::string& keyWord) const {
    Table table;
    TextList names = columnNames();
    for (size_t n = 2; n < lines.size(); ++n) {
        TextList values = BoPoint::split(lines[n], ",");
        if (values.size() > names.size())
            eng::logWarning("table %s line %zu has %zu values for %zu columns; the extra values are dropped",
                            fileName.c_str(), n, values.size(), names.size());
        if (values.size() < names.size())
            eng::logWarning(
                "table %s line %zu has %zu values for %zu columns; the missing ones are left out of the row",
                fileName.c_str(), n, values.size(), names.size());
        table.push_back(makeRow(names, values, keyWord));
    }
    return table;
}

TableRow CCSVParse::makeRow(const TextList& names, const TextList& values, const std::string& keyWord) {
    TableRow row;
    // A line shorter than the header leaves the missing columns out of the row, so their keys do
    // not exist.
    for (size_t j = 0; j < values.size() && j < names.size(); ++j) {
        // Matching part of the name also finds a first column that begins with a line feed: "\nid"
        // contains "id" and is stored as "id". toInt skips the line feed before the value as well,
        // so "\n007" becomes "7". If several names contain the keyword, the last one wins.
        if (names[j].find(keyWord) != std::string::npos)
            row[keyWord] = std::to_string(BoPoint::toInt(values[j]));
        else
            row[names[j]] = values[j];
    }
    return row;
}
