/*
 * Converts numbers, vectors and colours between JSON and engine types, and words the summary of a
 * mended record. Each `Read` assigns only after its checks have passed, so a value keeps what it
 * held when ContentError is thrown, as `ReadPart` requires.
 */
#include "engine/core/Codec.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace gridlash {

void Codec<double>::Read(double& value, const Json& json, const ReadContext&) {
    const double number = json.AsNumber();
    if (!std::isfinite(number)) throw ContentError("{} is out of range", number);
    value = number;
}

void Codec<float>::Read(float& value, const Json& json, const ReadContext&) {
    const double number = json.AsNumber();
    // Compared as a double, before narrowing: 1e39 and infinity are refused here, since casting a
    // finite number beyond float's range is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max())
        throw ContentError("{} is out of range", number);
    value = static_cast<float>(number);
}

void Codec<Vec2>::Read(Vec2& value, const Json& json, const ReadContext&) {
    if (json.IsNumber()) {
        value = Vec2(FromJson<float>(json));
    } else if (json.IsList() && json.AsList().size() == 2) {
        value = {FromJson<float>(json.AsList()[0]), FromJson<float>(json.AsList()[1])};
    } else {
        throw ContentError("expected [x, y], found {:.60}", json.Dump());
    }
}

Json Codec<Vec2>::Write(Vec2 value) {
    return Json::List{value.x, value.y};
}

void Codec<Color>::Read(Color& value, const Json& json, const ReadContext&) {
    const auto color = Color::Parse(json.AsString());
    if (!color) throw ContentError("expected a colour such as \"#1d2440\", found {}", json.Dump());
    value = *color;
}

Json Codec<Color>::Write(const Color& value) {
    return value.ToString();
}

std::string DescribeMended(const std::vector<std::string>& replaced) {
    // Expects at least one fault: "a" and "b" give "a; b; all else is loaded".
    return fmt::format("{}; all else is loaded", fmt::join(replaced, "; "));
}

}  // namespace gridlash
