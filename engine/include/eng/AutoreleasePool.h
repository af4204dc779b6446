#pragma once
#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// The director drains the pool at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();
    void addObject(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace eng
