#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridlash {

/// Text made of `[section]` and `key=value` lines. Names are case-sensitive, the first of a name wins, other
/// lines are ignored, and there are no comments. Any text can be opened; a closed reader is empty.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view text) { OpenText(text); }
    ~IniFile() { Close(); }

    void OpenText(std::string_view text);

    /// Creates the file when it is missing. A failure is logged and leaves the reader closed.
    bool Open(const std::filesystem::path& path);

    /// Stores what was written since the file was opened; false when that fails.
    bool Close();

    /// As `Close` would store it.
    std::string Text() const;

    bool HasSection(std::string_view section) const;
    bool HasKey(std::string_view section, std::string_view key) const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback = "") const;

    /// Numbers may be written as "1,200", "(5)", "5-" or "2.5e1". Anything else gives the fallback.
    int ReadInt(std::string_view section, std::string_view key, int fallback = 0) const;
    /// Likewise, for a number that must lie within `lowest` to `highest`: one outside, or a value that is no
    /// whole number, is a ContentError that names the section and the key. A missing key gives the fallback.
    int ReadInt(std::string_view section, std::string_view key, int fallback, int lowest, int highest) const;
    float ReadFloat(std::string_view section, std::string_view key, float fallback = 0) const;

    /// A ContentError that names the section and the key of a value longer than `longest` bytes.
    void CheckValueLengths(std::size_t longest) const;

    /// A value is one line: its line breaks are stored as spaces.
    void Write(std::string_view section, std::string_view key, std::string_view value);
    void Write(std::string_view section, std::string_view key, int value);

private:
    struct Section {
        std::map<std::string, std::size_t, std::less<>> lineOfKey;
        /// The line after its last.
        std::size_t end = 0;
    };

    void Index();
    std::optional<std::size_t> FindLine(std::string_view section, std::string_view key) const;

    mutable std::recursive_mutex lock;
    std::filesystem::path file;
    std::vector<std::string> lines;
    std::map<std::string, Section, std::less<>> sections;
    bool changed = false;
};

}  // namespace gridlash
