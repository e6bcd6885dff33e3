// find through the index beside the plain scan, on the same lists.
#include "bench/lists/bench_lists.h"
#include "lists/number_index.h"
#include "lists/number_list.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Incoming numbers in the "+48" form: hits of random entries, or numbers of no entry.
std::vector<std::u16string> incoming(std::uint32_t size, bool hits) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> pick(0, size - 1);
  std::vector<std::u16string> numbers;
  numbers.reserve(1024);
  for (int i = 0; i < 1024; ++i) numbers.push_back(u"+48" + benchNumber(pick(random), hits ? u'5' : u'6'));
  return numbers;
}

template <typename Find>
void run(benchmark::State& state, bool hits, Find find) {
  std::uint32_t size = static_cast<std::uint32_t>(state.range(0));
  const NumberList& list = benchList(size);
  std::vector<std::u16string> numbers = incoming(size, hits);
  std::size_t next = 0;
  // The list and the 1024 numbers are ready before the timing starts; lookup 1025 takes the first
  // number again.
  for (auto _ : state) {
    std::int32_t found = find(list, numbers[next++ % numbers.size()]);
    benchmark::DoNotOptimize(found);
    // A found entry has an index of 0 or more, so a negative result is right only for a miss.
    if ((found >= 0) != hits) state.SkipWithError("wrong answer");
  }
}

// Gives the member function the call shape of scanForNumber, so that `run` takes either.
std::int32_t byIndex(const NumberList& list, const std::u16string& number) { return list.find(number); }

void BM_FindHit(benchmark::State& state) { run(state, true, byIndex); }
void BM_FindMiss(benchmark::State& state) { run(state, false, byIndex); }
void BM_ScanHit(benchmark::State& state) { run(state, true, scanForNumber); }
void BM_ScanMiss(benchmark::State& state) { run(state, false, scanForNumber); }

BENCHMARK(BM_FindHit)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_FindMiss)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_ScanHit)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanMiss)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
