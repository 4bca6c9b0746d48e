#include "bench/Bench.h"
#include "frame/profile/PlayerData.h"

namespace gridlash::Bench {
namespace {

/// A profile with a great many keys that no profile has, as a damaged or hostile file may be.
void ReadingAProfileOfManyKeys(benchmark::State& state) {
    const auto keys = static_cast<int>(state.range(0));
    std::string json = R"({"money":1234)";
    for (int key = 0; key < keys; ++key) json += fmt::format(R"(,"key{}":{})", key, key);
    json += "}";
    for (auto _ : state) benchmark::DoNotOptimize(ParseRecord<PlayerData>(json));
    state.counters["bytes"] = static_cast<double>(json.size());
}

}  // namespace

BENCHMARK(ReadingAProfileOfManyKeys)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace gridlash::Bench
