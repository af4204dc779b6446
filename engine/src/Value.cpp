#include "eng/Value.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace eng {

Value::Value(bool v) : type_(Type::BOOLEAN), b_(v) {}
Value::Value(int v) : type_(Type::INTEGER), i_(v) {}
Value::Value(long long v) : Value(v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v)) {}
Value::Value(double v) : type_(Type::DOUBLE), d_(v) {}
Value::Value(const char* v) : type_(Type::STRING), s_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), s_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vec_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(std::make_unique<ValueMap>(std::move(v))) {}

// Lists and maps are cloned, so changing a copy leaves its source alone.
Value::Value(const Value& o) : type_(o.type_), b_(o.b_), i_(o.i_), d_(o.d_), s_(o.s_) {
    if (o.vec_) vec_ = std::make_unique<ValueVector>(*o.vec_);
    if (o.map_) map_ = std::make_unique<ValueMap>(*o.map_);
}

Value::Value(Value&& o) noexcept = default;

Value& Value::operator=(const Value& o) {
    if (this != &o) {
        // Copied in full before anything is replaced: o may be an element of this value's own
        // list, which the move below destroys.
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& o) noexcept = default;
Value::~Value() = default;

bool Value::asBool() const {
    switch (type_) {
        case Type::BOOLEAN: return b_;
        case Type::INTEGER: return i_ != 0;
        case Type::DOUBLE: return d_ != 0;
        // The comparison is exact, so "False" and "0.0" both read as true.
        case Type::STRING: return !(s_.empty() || s_ == "0" || s_ == "false");
        default: return false;
    }
}

namespace {
// A property list may hold any number: nan reads as 0, the rest stops at the ends of int
// (a cast of either would be undefined).
int clampedInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

int clampedInt(const std::string& text) {
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}
}  // namespace

int Value::asInt() const {
    switch (type_) {
        case Type::BOOLEAN: return b_ ? 1 : 0;
        case Type::INTEGER: return i_;
        case Type::DOUBLE: return clampedInt(d_);
        case Type::STRING: return clampedInt(s_);
        default: return 0;
    }
}

float Value::asFloat() const {
    const double d = asDouble();
    constexpr double most = std::numeric_limits<float>::max();
    return d > most    ? std::numeric_limits<float>::infinity()
           : d < -most ? -std::numeric_limits<float>::infinity()
                       : static_cast<float>(d);
}

double Value::asDouble() const {
    switch (type_) {
        case Type::BOOLEAN: return b_ ? 1 : 0;
        case Type::INTEGER: return i_;
        case Type::DOUBLE: return d_;
        case Type::STRING: return std::atof(s_.c_str());
        default: return 0;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::BOOLEAN: return b_ ? "true" : "false";
        case Type::INTEGER: return std::to_string(i_);
        case Type::DOUBLE: {
            char buf[64];
            // Seven significant digits: 0.1 gives "0.1", 12345678 gives "1.234568e+07".
            std::snprintf(buf, sizeof buf, "%.7g", d_);
            return buf;
        }
        case Type::STRING: return s_;
        default: return "";
    }
}

namespace {
ValueVector& emptyVector() {
    static ValueVector v;
    // Cleared on each call, because a caller may have written into the shared list through the
    // non-const accessor.
    v.clear();
    return v;
}
ValueMap& emptyMap() {
    static ValueMap m;
    m.clear();
    return m;
}
}  // namespace

const ValueVector& Value::asValueVector() const { return vec_ ? *vec_ : emptyVector(); }
const ValueMap& Value::asValueMap() const { return map_ ? *map_ : emptyMap(); }
ValueVector& Value::asValueVector() { return vec_ ? *vec_ : emptyVector(); }
ValueMap& Value::asValueMap() { return map_ ? *map_ : emptyMap(); }

bool Value::operator==(const Value& o) const {
    // Nothing is converted for a comparison: integer 1 and double 1.0 differ.
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::NONE: return true;
        case Type::BOOLEAN: return b_ == o.b_;
        case Type::INTEGER: return i_ == o.i_;
        case Type::DOUBLE: return d_ == o.d_;
        case Type::STRING: return s_ == o.s_;
        case Type::VECTOR: return *vec_ == *o.vec_;
        case Type::MAP: return *map_ == *o.map_;
    }
    return false;
}

}  // namespace eng
