/*
 * Seals plain tables with the data key, opens sealed ones, and prints parsed rows as JSON lines.
 * Input passes through ToolFiles first, so a missing file is reported by name, while a table that
 * does not decode raises its own error.
 */
#include "TableCommand.h"

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "ToolError.h"
#include "ToolFiles.h"
#include "core/CCSVParse.h"
#include "core/CipherText.h"

void TableCommand::encrypt(const std::string& in, const std::string& outFile) {
    ToolFiles::write(outFile, CipherText::seal(ToolFiles::read(in), CipherText::dataKey()));
}

void TableCommand::decrypt(const std::string& in) {
    auto text = CCSVParse::decodeTable(ToolFiles::read(in));
    if (!text) throw ToolError(in + ": does not decode with the data key");
    out << *text;
}

void TableCommand::rows(const std::string& file, std::string keyWord) {
    ToolFiles::read(file);  // a clear error for a missing file
    if (keyWord.empty()) keyWord = keyWordFor(file);
    CCSVParse parse(std::cin, ";");
    if (!parse.openFile(file)) throw ToolError(file + ": does not decode with the data key");
    for (const auto& row : parse.rows(keyWord)) {
        nlohmann::json object(row);
        // Bytes that are not valid UTF-8 become replacement characters; the default handler would
        // throw and end the listing midway.
        out << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    }
}

std::string TableCommand::keyWordFor(const std::string& file) {
    // Only the last path component counts, so "out/feihua.csv" still gives "bg".
    std::string name = std::filesystem::path(file).filename().string();
    if (name == "feihua.csv") return "bg";
    if (name == "renwu1.csv") return "phone";
    return "number";
}
