/*
 * Counts owners: release() deletes the object at zero, so callers mustn't touch it after giving up
 * their share.
 */
#include "eng/Ref.h"

#include <cassert>

#include "eng/AutoreleasePool.h"

namespace eng {

Ref::~Ref() = default;

void Ref::retain() { ++refCount_; }

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace eng
