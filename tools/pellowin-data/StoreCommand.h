#pragma once
#include <iosfwd>
#include <string>

// store decode | encode | profile: the settings store the game writes.
class StoreCommand {
public:
    explicit StoreCommand(std::ostream& out) : out(out) {}

    void decode(const std::string& file);
    // Writes OUT and OUT.bac exactly as the game's flush does.
    void encode(const std::string& jsonFile, const std::string& outFile);
    // The profile held by the store, one field a line ("gold 20000", "outfit.psuit 78").
    void profile(const std::string& file);

private:
    std::string decodedText(const std::string& file);
    std::ostream& out;
};
