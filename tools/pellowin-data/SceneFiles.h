#pragma once
#include <iosfwd>
#include <string>

// Which files of a pack each scene reads as it is built and drawn: the title's launch first, then
// the setup, the hub and every scene the hub leads to. The browser version ships the title's files
// first and streams the rest in this order.
class SceneFiles {
public:
    SceneFiles(std::string dataDir, std::ostream& out) : dataDir_(std::move(dataDir)), out_(out) {}
    // Prints "SCENE<TAB>FILE" lines, FILE relative to the pack, each file under the first scene
    // that read it.
    void list();

private:
    std::string dataDir_;
    std::ostream& out_;
};
