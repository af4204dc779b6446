#pragma once
#include <filesystem>
#include <iosfwd>

// Builds the data folder the game reads from the content sources: tables in csv/ are encrypted
// with the data key, everything else is copied; the art recipes (art/) are left to artgen.
class PackBuilder {
public:
    PackBuilder(std::filesystem::path source, std::filesystem::path target, std::ostream& out)
        : source(std::move(source)), target(std::move(target)), out(out) {}

    void build();

private:
    bool isRecipe(const std::filesystem::path& relative) const;
    static bool isTable(const std::filesystem::path& relative);

    std::filesystem::path source, target;
    std::ostream& out;
};
