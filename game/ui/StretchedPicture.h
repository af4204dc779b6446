#pragma once
#include <string>

#include "eng/Node.h"

// A framed picture shown taller or shorter than it was drawn: its top and bottom bands (`cap`
// points each, where the frame's corners are) keep their size, its middle band stretches between
// them. Its content size is the stretched picture; it reports the picture's name.
class StretchedPicture : public eng::Node {
public:
    // Null when the picture is missing (logged as every missing picture is).
    static StretchedPicture* create(const std::string& file, float height, float cap);
    std::string getPictureName() const override { return file; }

private:
    StretchedPicture() = default;
    bool init(const std::string& picture, float height, float cap);

    std::string file;
};
