#pragma once
#include <memory>
#include <string>

#include "Canvas.h"

namespace artgen {

// A drawn picture: written as a file under its name and, when it names an atlas, packed into it.
struct Picture {
    std::string name;
    std::string atlas;
    std::shared_ptr<Canvas> canvas;
    bool fileToo = true;  // atlas frames are also written as files, so either way of loading finds them
};

}  // namespace artgen
