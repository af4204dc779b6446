#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

// The variant of property lists. Conversions never fail: text reads as atoi/atof would, a missing
// container converts to an empty one.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    Value() = default;
    Value(bool v);
    Value(int v);
    // Beyond the int range: the nearest end of it.
    Value(long v) : Value(static_cast<long long>(v)) {}
    Value(long long v);
    Value(unsigned v) : Value(static_cast<long long>(v)) {}
    Value(double v);
    Value(float v) : Value(static_cast<double>(v)) {}
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&& o) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    bool asBool() const;
    int asInt() const;
    // Numbers beyond an int or a float stop at its ends; nan reads as 0 where an int is asked.
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // Reference accessors: on a value of another type they return a shared empty container.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    ValueVector& asValueVector();
    ValueMap& asValueMap();

    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

private:
    Type type_ = Type::NONE;
    bool b_ = false;
    int i_ = 0;
    double d_ = 0;
    std::string s_;
    std::unique_ptr<ValueVector> vec_;
    std::unique_ptr<ValueMap> map_;
};

}  // namespace eng
