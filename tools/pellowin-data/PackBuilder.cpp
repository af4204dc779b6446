#include "PackBuilder.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "ToolError.h"
#include "ToolFiles.h"
#include "core/CipherText.h"

namespace fs = std::filesystem;

// Looks at the first path component alone: "art" and "art/x.txt" match, "data/art" does not.
bool PackBuilder::isRecipe(const fs::path& relative) const { return *relative.begin() == "art"; }

// Matches files directly in csv/; "csv/old/a.csv" has another parent and is copied unencrypted.
bool PackBuilder::isTable(const fs::path& relative) {
    return relative.parent_path() == "csv" && relative.extension() == ".csv";
}

void PackBuilder::build() {
    std::error_code ec;
    if (!fs::is_directory(source, ec)) throw ToolError(source.string() + ": not a folder");
    // Checked up front: with nothing new to write, an unusable target would otherwise pass unseen.
    ToolFiles::prepareFolder(target.string());
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(source, ec), end; it != end; it.increment(ec)) {
        fs::path relative = fs::relative(it->path(), source);
        std::error_code entryError;
        bool folder = it->is_directory(entryError);
        if (folder && isRecipe(relative)) {
            it.disable_recursion_pending();
            continue;
        }
        // Editor and version-control leftovers are not content.
        if (relative.filename().string().starts_with(".")) {
            if (folder) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(entryError)) files.push_back(relative);
    }
    if (ec) throw ToolError(source.string() + ": cannot be listed: " + ec.message());
    std::sort(files.begin(), files.end());

    int tables = 0, copies = 0, written = 0;
    for (const auto& relative : files) {
        std::string bytes = ToolFiles::read((source / relative).string());
        if (isTable(relative)) {
            bytes = CipherText::seal(bytes, CipherText::dataKey());
            ++tables;
        } else {
            ++copies;
        }
        written += ToolFiles::writeIfChanged((target / relative).string(), bytes);
    }
    out << "packed " << tables << " tables and " << copies << " other files into " << target.string() << " (" << written
        << " changed)\n";
}
