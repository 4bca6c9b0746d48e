#pragma once

#include <iostream>
#include <streambuf>

namespace gridlash {

/// The driver's share of the standard output. The game also writes there, without ending its lines; what
/// goes through this stream always starts on a line of its own.
class FreshLines : public std::ostream {
public:
    FreshLines() : std::ostream(nullptr) {
        rdbuf(&ours);
        std::cout.rdbuf(&games);
    }
    ~FreshLines() override { std::cout.rdbuf(terminal); }

private:
    class Writer : public std::streambuf {
    public:
        explicit Writer(FreshLines& lines) : lines(lines) {}

    private:
        int overflow(int character) override {
            if (character == traits_type::eof()) return 0;
            if (lines.openLine && lines.openLine != this) lines.terminal->sputc('\n');
            lines.openLine = character == '\n' ? nullptr : this;
            return lines.terminal->sputc(static_cast<char>(character));
        }

        FreshLines& lines;
    };

    std::streambuf* terminal = std::cout.rdbuf();
    /// Who has begun a line and not ended it.
    const Writer* openLine = nullptr;
    Writer ours{*this};
    Writer games{*this};
};

}  // namespace gridlash
