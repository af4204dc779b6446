#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/TextTypes.h"

// Reader of the encrypted tables: decrypts a file and cuts it into lines at carriage returns.
// Line feeds stay, so with CR LF line ends every line but the first starts with one.
class CCSVParse {
public:
    // The stream is not read; files come through the engine's file utilities.
    CCSVParse(std::istream& stream, const std::string& separator);

    // 1 when the file was read and decoded, 0 (logged) when it is missing or does not decode;
    // lines are empty then.
    int openFile(const std::string& name);

    // Line 0 describes the table, line 1 names the columns, every later line is a row. A column
    // whose name contains keyWord is named keyWord and holds its value as a decimal integer.
    Table rows(const std::string& keyWord) const;
    // The table text in an encrypted file, up to its first zero byte; nothing when the bytes are
    // not base64 or do not decrypt to UTF-8 (another key).
    static std::optional<std::string> decodeTable(std::string_view fileBytes);
    TextList columnNames() const;
    static TableRow makeRow(const TextList& names, const TextList& values, const std::string& keyWord);

    std::string separator;
    TextList lines;

private:
    void warnOfBareLineFeeds() const;

    std::string fileName;
};
