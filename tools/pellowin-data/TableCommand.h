#pragma once
#include <iosfwd>
#include <string>

// table encrypt | decrypt | rows: the encrypted tables the game reads.
class TableCommand {
public:
    explicit TableCommand(std::ostream& out) : out(out) {}

    void encrypt(const std::string& in, const std::string& outFile);
    void decrypt(const std::string& in);
    // One JSON object a row, as the game's loader builds it. An empty keyWord picks the key
    // column the game uses for the file.
    void rows(const std::string& file, std::string keyWord);

    static std::string keyWordFor(const std::string& file);

private:
    std::ostream& out;
};
