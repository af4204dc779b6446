#pragma once

namespace eng {

// The content pack as the page delivers it: its small files (tables, property lists, scripts) are
// in the module's file system before the game starts; its pictures and sounds arrive later, the
// ones the title shows first, the rest streamed behind, each fetched at once when it is wanted.
// The pack's index names them all with their sizes, so the game finds them from the start.
class WebPack {
public:
    // Tells FileUtils of the pack's pictures and sounds (FileUtils::setRemoteFiles).
    static void announceRemoteFiles();
};

}  // namespace eng
