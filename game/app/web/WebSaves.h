#pragma once
#include <string>

// Saves the browser keeps: the page asks it to keep the site's storage for good (not evicted when
// space runs short), and the settings panel says whether it does; the panel also takes the save out
// as a file and brings one in, the same store file as the desktop's WUD_Default.bin, so a save
// moves between desktop and phone both ways.
class WebSaves {
public:
    static constexpr const char* kStoreFile = "WUD_Default.bin";

    // Adds the save card beside the settings panel.
    static void install();

    // Why a file cannot be brought in; empty when it is a whole store.
    static std::string problemWith(const std::string& bytes);
    // Replaces the store with `bytes` (whole, as problemWith found) and its backup; false when it
    // could not be written (logged).
    static bool bringIn(const std::string& bytes);
};
