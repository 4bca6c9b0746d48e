#pragma once

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"

namespace gridlash {

class Object;

/// The circumstances in which a value is read from JSON.
struct ReadContext {
    /// The object whose component is being filled; references are looked up from here.
    Object* object = nullptr;
    /// The top of the template being created; references do not reach beyond it.
    Object* root = nullptr;
    /// Saved files and replies may have keys we do not know, and nulls; our own content may not.
    bool lenient = false;
    /// Given this, a lenient read mends a saved record rather than failing on it: a value that cannot be
    /// read, null included, keeps its default, a list entry that cannot be read is left out, and each such
    /// fault is added here with its place.
    std::vector<std::string>* replaced = nullptr;
};

/// For a read with `replaced`: runs `read`, which names the place of a fault that it throws and leaves its
/// value as it was. Faults found within are listed after `place`. False when the part could not be read.
template <class Read>
bool ReadPart(const ReadContext& context, std::string_view place, Read&& read) {
    std::vector<std::string> faults;
    ReadContext partContext = context;
    partContext.replaced = &faults;
    try {
        read(partContext);
    } catch (const ContentError& error) {
        context.replaced->emplace_back(error.what());
        return false;
    }
    for (const std::string& fault : faults) context.replaced->push_back(fmt::format("{}: {}", place, fault));
    return true;
}

/// How a type is read from and written to JSON. A class gets one by describing its fields (Type.h), or
/// by having `void Read(const Json&, const ReadContext&)` and `Json Write() const`.
template <class T>
struct Codec;

template <class T>
concept Encodable = requires(const T& value) {
    Codec<T>::Write(value);
};

template <class T>
concept SelfEncoding = requires(T value, const Json& json, const ReadContext& context) {
    value.Read(json, context);
    value.Write();
};

template <SelfEncoding T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext& context) { value.Read(json, context); }
    static Json Write(const T& value) { return value.Write(); }
};

template <>
struct Codec<Json> {
    static void Read(Json& value, const Json& json, const ReadContext&) { value = json; }
    static Json Write(const Json& value) { return value; }
};

template <>
struct Codec<bool> {
    static void Read(bool& value, const Json& json, const ReadContext&) { value = json.AsBool(); }
    static Json Write(bool value) { return value; }
};

template <std::integral T>
struct Codec<T> {
    using Widest = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;

    static void Read(T& value, const Json& json, const ReadContext&) {
        const Widest number = std::is_signed_v<T> ? Widest(json.AsInteger()) : Widest(json.AsUnsigned());
        if (!std::in_range<T>(number)) throw ContentError("{} is out of range", number);
        value = static_cast<T>(number);
    }
    static Json Write(T value) { return Widest{value}; }
};

/// A number too large to write down is read as infinite, which no field takes.
template <>
struct Codec<double> {
    static void Read(double& value, const Json& json, const ReadContext&);
    static Json Write(double value) { return value; }
};

template <>
struct Codec<float> {
    static void Read(float& value, const Json& json, const ReadContext&);
    static Json Write(float value) { return value; }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const Json& json, const ReadContext&) { value = json.AsString(); }
    static Json Write(const std::string& value) { return value; }
};

/// `[x, y]`, or one number for both.
template <>
struct Codec<Vec2> {
    static void Read(Vec2& value, const Json& json, const ReadContext&);
    static Json Write(Vec2 value);
};

/// "#rrggbb" or "#rrggbbaa".
template <>
struct Codec<Color> {
    static void Read(Color& value, const Json& json, const ReadContext&);
    static Json Write(const Color& value);
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Read by name or number, written as a number.
template <Enumeration T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext& context) {
        std::optional<T> read;
        if (json.IsString()) {
            read = EnumNamed<T>(json.AsString());
        } else if (const T number = static_cast<T>(json.AsInteger());
                   context.lenient || NameOf(number) != "") {
            read = number;
        }
        if (!read) throw ContentError("{} is not a {}", json.Dump(), nameOfType<T>);
        value = *read;
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <Encodable T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& items, const Json& json, const ReadContext& context) {
        const Json::List& entries = json.AsList();
        std::vector<T> read;
        read.reserve(entries.size());
        for (const Json& entry : entries) {
            T item{};
            if (context.replaced) {
                const std::string place = fmt::format("entry {}", &entry - entries.data() + 1);
                const auto readEntry = [&](const ReadContext& part) {
                    Within(place, [&] { Codec<T>::Read(item, entry, part); });
                };
                if (!ReadPart(context, place, readEntry)) continue;
            } else {
                try {
                    Codec<T>::Read(item, entry, context);
                } catch (const ContentError& error) {
                    throw error.At(fmt::format("entry {}", read.size() + 1));
                }
            }
            read.push_back(std::move(item));
        }
        items = std::move(read);
    }
    static Json Write(const std::vector<T>& items) {
        Json::List entries;
        for (const T& item : items) entries.push_back(Codec<T>::Write(item));
        return entries;
    }
};

template <Encodable T>
struct Codec<std::map<std::string, T>> {
    static void Read(std::map<std::string, T>& items, const Json& json, const ReadContext& context) {
        std::map<std::string, T> read;
        for (const auto& member : json.AsObject()) {
            Within(member.first, [&] { Codec<T>::Read(read[member.first], member.second, context); });
        }
        items = std::move(read);
    }
    static Json Write(const std::map<std::string, T>& items) {
        Json::Members members;
        for (const auto& [key, item] : items) members.emplace_back(key, Codec<T>::Write(item));
        return members;
    }
};

template <Encodable T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
        std::optional<T> read;
        if (!json.IsNull()) Codec<T>::Read(read.emplace(), json, context);
        value = std::move(read);
    }
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
};

/// A record with several holders. Reading always makes a new one.
template <Encodable T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, const ReadContext& context) {
        auto read = std::make_shared<T>();
        Codec<T>::Read(*read, json, context);
        value = std::move(read);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
};

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
T FromJson(const Json& json, const ReadContext& context = {}) {
    T value{};
    Codec<T>::Read(value, json, context);
    return value;
}

/// Reads a saved file or a reply: unknown keys are ignored, missing ones keep their defaults. Given
/// `replaced`, so do values that cannot be read, and each is listed there (see ReadContext).
template <class T>
T ParseRecord(std::string_view text, std::vector<std::string>* replaced = nullptr) {
    return FromJson<T>(Json::Parse(text), {.lenient = true, .replaced = replaced});
}

/// Why a record read with `replaced` is not the file as it was, in a line.
std::string DescribeMended(const std::vector<std::string>& replaced);

}  // namespace gridlash
