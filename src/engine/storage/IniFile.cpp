/*
 * Parses text of sections and keys into lines, lets callers read and change values, and stores the
 * result back to the file it came from. The lines are the only real data. The section map merely
 * holds line numbers into them, so it is rebuilt after each load and each write. Changes stay in
 * memory until the reader is closed, opened anew or destroyed. Public methods call one another
 * while holding the lock, which is why it has to be recursive.
 */
#include "engine/storage/IniFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace gridlash {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool IsLineBreak(char letter) {
    return letter == '\r' || letter == '\n';
}

// "a\r\n\nb" gives "a", "" and "b": a CR LF pair counts as one break, and a break at the very end
// adds no empty line.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string& line = lines.emplace_back(text.begin(), std::ranges::find_if(text, IsLineBreak));
        text.remove_prefix(line.size());
        if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

/// Takes the sign off a number, in whichever way it is written, and returns it as 1 or -1.
int TakeSign(std::string_view& number) {
    // Brackets mean a negative number, as in bookkeeping: "(5)" leaves "5" and returns -1. Only
    // one sign is taken, so "(-5)" leaves "-5", which ParseNumber then rejects.
    const bool parenthesised = number.starts_with('(') && number.ends_with(')');
    const bool negative = parenthesised || number.starts_with('-') || number.ends_with('-');
    if (parenthesised) {
        number = number.substr(1, number.size() - 2);
    } else if (number.starts_with('+') || number.starts_with('-')) {
        number.remove_prefix(1);
    } else if (number.ends_with('+') || number.ends_with('-')) {
        number.remove_suffix(1);
    }
    number = Trimmed(number);
    return negative ? -1 : 1;
}

/// Nothing for text that is not a number, or one that a T cannot hold.
template <class T>
std::optional<double> ParseNumber(std::string_view text) {
    const int sign = TakeSign(text);
    // Turns away empty text and a second sign, and also "inf" and "nan", which from_chars would
    // accept.
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;

    // Commas are dropped only before the point or exponent: "1,200.5" becomes "1200.5", while
    // "1.2,5" keeps its comma and fails the check that all of the text was used.
    const std::string_view wholePart = text.substr(0, text.find_first_of(".eE"));
    std::string digits(wholePart);
    std::erase(digits, ',');
    digits += text.substr(wholePart.size());

    double number = 0;
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, number);
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;

    number *= sign;
    // Keeps the callers' casts defined: "3000000000" is nothing for an int, though a double holds
    // it.
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max())
        return std::nullopt;
    return number;
}

}  // namespace

void IniFile::OpenText(std::string_view text) {
    const std::scoped_lock held(lock);
    // Stores pending changes to the previous file and forgets its path, so text opened directly
    // belongs to no file.
    Close();
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    lines = SplitLines(text);
    Index();
}

bool IniFile::Open(const std::filesystem::path& path) {
    const std::scoped_lock held(lock);
    Close();
    try {
        const auto text = Files::Read(path);
        if (!text && !Files::Write(path, "")) return false;
        OpenText(text.value_or(""));
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    // Set only after OpenText, whose Close would clear it again.
    file = path;
    return true;
}

bool IniFile::Close() {
    const std::scoped_lock held(lock);
    // Changes to a reader without a file have nowhere to go, so closing it gives false. The
    // content is cleared whether or not the write succeeds.
    bool stored = !changed;
    if (changed && !file.empty()) stored = Files::Write(file, Text());
    file.clear();
    lines.clear();
    sections.clear();
    changed = false;
    return stored;
}

std::string IniFile::Text() const {
    const std::scoped_lock held(lock);
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

bool IniFile::HasSection(std::string_view section) const {
    const std::scoped_lock held(lock);
    return sections.contains(section);
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
    const std::scoped_lock held(lock);
    return FindLine(section, key).has_value();
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const std::scoped_lock held(lock);
    const auto line = FindLine(section, key);
    // A key that is present with nothing after its equals sign gives an empty string, not the
    // fallback.
    return std::string(line ? Trimmed(SplitFirst(lines[*line], '=').second) : fallback);
}

int IniFile::ReadInt(std::string_view section, std::string_view key, int fallback) const {
    const auto number = ParseNumber<int>(ReadString(section, key));
    return number && *number == std::trunc(*number) ? static_cast<int>(*number) : fallback;
}

int IniFile::ReadInt(std::string_view section, std::string_view key, int fallback, int lowest,
                     int highest) const {
    if (!HasKey(section, key)) return fallback;
    const std::string text = ReadString(section, key);
    // Parsed as a double so that a whole number too large for an int is reported as out of range,
    // not as no whole number. "2.5e1" passes as 25.
    const auto number = ParseNumber<double>(text);
    if (!number || *number != std::trunc(*number)) {
        throw ContentError("{}: {}: \"{}\" is not a whole number", section, key, text);
    }
    if (*number < lowest || *number > highest) {
        throw ContentError("{}: {}: {} is not within {} to {}", section, key, text, lowest, highest);
    }
    return static_cast<int>(*number);
}

float IniFile::ReadFloat(std::string_view section, std::string_view key, float fallback) const {
    return static_cast<float>(ParseNumber<float>(ReadString(section, key)).value_or(fallback));
}

void IniFile::CheckValueLengths(std::size_t longest) const {
    const std::scoped_lock held(lock);
    for (const auto& [name, section] : sections) {
        for (const auto& [key, line] : section.lineOfKey) {
            const std::size_t length = Trimmed(SplitFirst(lines[line], '=').second).size();
            if (length > longest) {
                throw ContentError("{}: {}: a value of {} bytes is more than a table value may have ({})",
                                   name, key, length, longest);
            }
        }
    }
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    const std::scoped_lock held(lock);
    std::string entry = fmt::format("{}={}", key, value);
    // A break left in the entry would be split into a further line at the next opening, and could
    // pass for another key or section.
    std::ranges::replace_if(entry, IsLineBreak, ' ');

    if (const auto line = FindLine(section, key)) {
        lines[*line] = std::move(entry);
    } else if (const auto known = sections.find(section); known != sections.end()) {
        // With "[a]", "x=1", "[b]", the end of "a" is 2, so the new entry goes in just before
        // "[b]".
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(known->second.end), std::move(entry));
    } else {
        lines.push_back(fmt::format("[{}]", section));
        lines.push_back(std::move(entry));
    }
    changed = true;
    // An insertion shifts the number of every later line, so the old index cannot be kept.
    Index();
}

void IniFile::Write(std::string_view section, std::string_view key, int value) {
    Write(section, key, std::to_string(value));
}

// Rebuilds the map from the lines; the caller holds the lock. Lines that are not understood get no
// entry but stay in `lines`, and so are stored again.
void IniFile::Index() {
    sections.clear();
    Section* current = nullptr;
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const std::string_view line = Trimmed(lines[number]);
        const std::size_t equalsSign = line.find('=');
        if (line.size() > 2 && line.starts_with('[') && line.ends_with(']')) {
            const auto [entry, isNew] = sections.try_emplace(std::string(line.substr(1, line.size() - 2)));
            // A repeated section is skipped whole, up to the next new header. The pointer stays
            // good because a std::map does not move its elements.
            current = isNew ? &entry->second : nullptr;
        } else if (current && equalsSign != line.npos && equalsSign > 0) {
            // `emplace` leaves an existing key alone, which is how the first of a name wins.
            current->lineOfKey.emplace(Trimmed(line.substr(0, equalsSign)), number);
        }
        if (current) current->end = number + 1;
    }
}

std::optional<std::size_t> IniFile::FindLine(std::string_view section, std::string_view key) const {
    const auto found = sections.find(section);
    if (found == sections.end()) return std::nullopt;
    const auto entry = found->second.lineOfKey.find(key);
    if (entry == found->second.lineOfKey.end()) return std::nullopt;
    return entry->second;
}

}  // namespace gridlash
