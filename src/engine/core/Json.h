#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace gridlash {

/// A JSON value whose objects keep their keys in order. Asking for the wrong kind is a ContentError.
class Json {
public:
    using List = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(std::uint64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(List items);
    Json(Members members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// A syntax error names its line and column. Comments are allowed. A number too large for a double is
    /// read as infinite.
    static Json Parse(std::string_view text);

    /// On one line, without spaces.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    std::uint64_t AsUnsigned() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const List& AsList() const;
    const Members& AsObject() const;

    /// The member of that name; none when it is missing or this is not an object.
    const Json* Find(std::string_view key) const;

    /// The member of that name, added as null when it is missing. Null turns into an object first.
    Json& operator[](std::string_view key);

    /// Lays `overrides` over this value: objects merge member by member, anything else replaces.
    void Merge(const Json& overrides);

    /// Numbers compare by value, objects regardless of order.
    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& As(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, List, Members> value;

    friend struct JsonExport;
};

}  // namespace gridlash
