#include <iostream>

#include "bench/Bench.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    using namespace gridlash;

    // The report keeps the standard output to itself: the game prints the name of each scene there.
    std::ostream report(std::cout.rdbuf());
    Log::SetSink([](Log::Level, const std::string&) {});
    const bool isProbe = argc == 2 && std::string_view(argv[1]) == "--probe";
    if (!isProbe) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    }
    std::cout.setstate(std::ios::failbit);
    if (isProbe) return Bench::RunStartUpProbe();

    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_None);
    reporter.SetOutputStream(&report);
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gridlash-bench: {}\n", error.what());
        return 1;
    }
}
