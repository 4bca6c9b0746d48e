#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace gridlash {
namespace {

using Document = nlohmann::ordered_json;

/// Deeper than any real file; a hostile one must not exhaust the stack.
constexpr std::size_t maxDepth = 128;

/// Below this many members, repeated keys are looked for one by one rather than through a table.
constexpr std::size_t fewMembers = 16;

/// A key given twice keeps the place of the first and the value of the last.
void MergeRepeatedKeys(Json::Members& members) {
    if (members.size() <= fewMembers) {
        for (auto later = members.begin(); later != members.end();) {
            const auto first = std::find_if(members.begin(), later,
                                            [&](const auto& member) { return member.first == later->first; });
            if (first == later) {
                ++later;
                continue;
            }
            first->second = std::move(later->second);
            later = members.erase(later);
        }
        return;
    }
    std::unordered_map<std::string_view, std::size_t> places;
    places.reserve(members.size());
    std::size_t kept = 0;
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (const auto found = places.find(members[index].first); found != places.end()) {
            members[found->second].second = std::move(members[index].second);
            continue;
        }
        if (kept != index) members[kept] = std::move(members[index]);
        places.emplace(members[kept].first, kept);
        ++kept;
    }
    members.resize(kept);
}

/// The parser refuses a number that a double cannot hold, where our reading takes it as infinite.
struct NumberTooLarge {};

/// A number, before its exponent, is d.ddd × 10^order; this is the order. Zero has none.
std::optional<long long> OrderOf(std::string_view mantissa) {
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return std::nullopt;
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const auto digit = static_cast<long long>(first);
    return digit < point ? point - digit - 1 : point - digit;
}

/// For a number that a double cannot hold: whether it is too large rather than too near zero.
bool IsTooLarge(std::string_view number) {
    const std::size_t e = std::min(number.find_first_of("eE"), number.size());
    const std::optional<long long> order = OrderOf(number.substr(0, e));
    if (!order) return false;
    std::string_view exponentText = number.substr(std::min(e + 1, number.size()));
    if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
    long long exponent = 0;
    const auto [end, fault] =
        std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (fault == std::errc::result_out_of_range) return !exponentText.starts_with('-');
    return exponent + *order > 0;
}

/// Where the text has numbers too large for a double: which of its nulls, counted from 0 in the text that
/// stands for them, are such numbers, and whether each is negative.
struct LargeNumbers {
    std::string text;
    std::vector<std::pair<std::size_t, bool>> nulls;
};

/// The text with `null` in place of every number too large for a double. Strings and comments are skipped
/// as the parser skips them.
LargeNumbers ReplaceLargeNumbers(std::string_view text) {
    LargeNumbers found;
    std::size_t nulls = 0;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with('"')) {
            for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
            ++at;
        } else if (rest.starts_with("//")) {
            at = std::min(text.find('\n', at), text.size());
        } else if (rest.starts_with("/*")) {
            at = std::min(text.find("*/", at + 2), text.size()) + 2;
        } else if (rest.starts_with("null")) {
            ++nulls;
            at += 4;
        } else if (rest.front() == '-' || (rest.front() >= '0' && rest.front() <= '9')) {
            const std::size_t end = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
            const std::string_view number = text.substr(at, end - at);
            double ignored = 0;
            const auto fault = std::from_chars(number.data(), number.data() + number.size(), ignored).ec;
            if (fault == std::errc::result_out_of_range && IsTooLarge(number)) {
                found.text.append(text.substr(copied, at - copied)).append("null");
                found.nulls.emplace_back(nulls++, number.starts_with('-'));
                copied = end;
            }
            at = end;
        } else {
            ++at;
        }
    }
    found.text.append(text.substr(std::min(copied, text.size())));
    return found;
}

/// Builds our values straight from the parser's events. The library's own ordered objects would look each
/// key up one by one, which takes time that grows with the square of the number of keys.
class Builder {
public:
    using String = Document::string_t;

    /// `largeNumbers`: the nulls that stand for numbers too large for a double, as ReplaceLargeNumbers says.
    explicit Builder(const LargeNumbers* largeNumbers = nullptr) : largeNumbers(largeNumbers) {}

    Json Result() { return std::move(result); }

    bool null() {
        const std::size_t index = nullsRead++;
        if (largeNumbers && nextLarge < largeNumbers->nulls.size() &&
            largeNumbers->nulls[nextLarge].first == index) {
            constexpr double infinity = std::numeric_limits<double>::infinity();
            return Add(largeNumbers->nulls[nextLarge++].second ? -infinity : infinity);
        }
        return Add({});
    }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Document::number_integer_t value) { return Add(std::int64_t{value}); }
    bool number_unsigned(Document::number_unsigned_t value) { return Add(std::uint64_t{value}); }
    bool number_float(Document::number_float_t value, const String&) { return Add(double{value}); }
    bool string(String& value) { return Add(std::move(value)); }
    bool binary(Document::binary_t&) { throw ContentError("binary values are not JSON"); }

    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }

    bool key(String& name) {
        open.back().key = std::move(name);
        return true;
    }

    bool end_object() {
        Json::Members members = std::move(open.back().members);
        open.pop_back();
        MergeRepeatedKeys(members);
        return Add(std::move(members));
    }

    bool end_array() {
        Json::List items = std::move(open.back().items);
        open.pop_back();
        return Add(std::move(items));
    }

    [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        constexpr int numberOverflow = 406;
        if (error.id == numberOverflow && !largeNumbers) throw NumberTooLarge();
        const std::string_view message = error.what();
        throw ContentError("{}", message.substr(message.find("] ") + 2));
    }

private:
    /// An object or a list whose end has not been read yet.
    struct Container {
        bool isObject;
        Json::List items;
        Json::Members members;
        /// The key of the member being read.
        std::string key;
    };

    bool Open(bool isObject) {
        if (open.size() >= maxDepth) throw ContentError("nested too deeply");
        open.push_back({isObject});
        return true;
    }

    bool Add(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (Container& container = open.back(); container.isObject) {
            container.members.emplace_back(std::move(container.key), std::move(value));
        } else {
            container.items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
    Json result;
    const LargeNumbers* largeNumbers;
    std::size_t nullsRead = 0;
    std::size_t nextLarge = 0;
};

[[noreturn]] void ThrowExpected(const char* kind, const Json& found) {
    // Written out, an infinite number would read as null.
    if (found.IsNumber() && !std::isfinite(found.AsNumber()))
        throw ContentError("expected {}, found {}", kind, found.AsNumber());
    throw ContentError("expected {}, found {:.60}", kind, found.Dump());
}

}  // namespace

struct JsonExport {
    Document operator()(const Json& json) const { return std::visit(*this, json.value); }
    Document operator()(std::monostate) const { return nullptr; }

    Document operator()(const Json::List& items) const {
        Document document = Document::array();
        for (const Json& item : items) document.push_back((*this)(item));
        return document;
    }

    Document operator()(const Json::Members& members) const {
        // Reserved, because this kind of map copies all its values whenever it grows.
        Document::object_t object;
        object.reserve(members.size());
        for (const auto& [key, member] : members) object.emplace_back(key, (*this)(member));
        return Document(std::move(object));
    }

    template <class Scalar>
    Document operator()(const Scalar& scalar) const {
        return scalar;
    }
};

Json::Json() = default;
Json::Json(bool value) : value(value) {}
Json::Json(int value) : value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value(value) {}
Json::Json(double value) : value(value) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(List items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(std::uint64_t number) : value(number) {
    if (std::in_range<std::int64_t>(number)) value = static_cast<std::int64_t>(number);
}

// Through its shortest decimal form, so that 0.1f is written as 0.1.
Json::Json(float number) : value(0.0) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    std::from_chars(digits, end, std::get<double>(value));
}

Json Json::Parse(std::string_view text) {
    try {
        Builder builder;
        Document::sax_parse(text, &builder, Document::input_format_t::json, true, true);
        return builder.Result();
    } catch (const NumberTooLarge&) {
        // Rare enough to read such a text twice.
        const LargeNumbers replaced = ReplaceLargeNumbers(text);
        Builder builder(&replaced);
        Document::sax_parse(replaced.text, &builder, Document::input_format_t::json, true, true);
        return builder.Result();
    }
}

std::string Json::Dump() const {
    return JsonExport()(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(value);
}
bool Json::IsList() const {
    return std::holds_alternative<List>(value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Members>(value);
}

bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(value) || std::holds_alternative<std::uint64_t>(value) ||
           std::holds_alternative<double>(value);
}

template <class T>
const T& Json::As(const char* kind) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    ThrowExpected(kind, *this);
}

bool Json::AsBool() const {
    return As<bool>("true or false");
}
const std::string& Json::AsString() const {
    return As<std::string>("a text");
}
const Json::List& Json::AsList() const {
    return As<List>("a list");
}
const Json::Members& Json::AsObject() const {
    return As<Members>("an object");
}

std::int64_t Json::AsInteger() const {
    constexpr double largestExact = 1ULL << std::numeric_limits<double>::digits;
    const double* real = std::get_if<double>(&value);
    if (real && *real == std::trunc(*real) && std::abs(*real) <= largestExact) {
        return static_cast<std::int64_t>(*real);
    }
    return As<std::int64_t>("a whole number");
}

std::uint64_t Json::AsUnsigned() const {
    if (const auto* large = std::get_if<std::uint64_t>(&value)) return *large;
    if (AsInteger() < 0) ThrowExpected("a number that is not negative", *this);
    return static_cast<std::uint64_t>(AsInteger());
}

double Json::AsNumber() const {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* large = std::get_if<std::uint64_t>(&value)) return static_cast<double>(*large);
    return As<double>("a number");
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, member] : AsObject()) {
        if (name == key) return &member;
    }
    return nullptr;
}

Json& Json::operator[](std::string_view key) {
    if (IsNull()) value = Members();
    if (!IsObject()) ThrowExpected("an object", *this);
    auto& members = std::get<Members>(value);
    for (auto& [name, member] : members) {
        if (name == key) return member;
    }
    return members.emplace_back(key, Json()).second;
}

void Json::Merge(const Json& overrides) {
    if (!IsObject() || !overrides.IsObject()) {
        *this = overrides;
        return;
    }
    for (const auto& [key, member] : overrides.AsObject()) (*this)[key].Merge(member);
}

bool Json::operator==(const Json& other) const {
    if (value.index() != other.value.index()) {
        return IsNumber() && other.IsNumber() && AsNumber() == other.AsNumber();
    }
    if (!IsObject()) return value == other.value;
    return AsObject().size() == other.AsObject().size() &&
           std::ranges::all_of(AsObject(), [&other](const auto& member) {
               const Json* counterpart = other.Find(member.first);
               return counterpart && *counterpart == member.second;
           });
}

}  // namespace gridlash
