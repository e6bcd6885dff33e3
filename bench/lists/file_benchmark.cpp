// load and save of a data file of a million lines, and the memory a loaded entry takes.
#include "bench/lists/bench_lists.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>

namespace {

// Bytes handed out by the allocator, those of large blocks it maps on their own included.
std::size_t heapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

constexpr std::uint32_t lines = 1000000;

// A list whose data file holds `lines` numbers, each line a distinct one.
NumberList& millionLineList() {
  static std::unique_ptr<NumberList> list = [] {
    std::unique_ptr<NumberList> made(freshBenchList(u"million"));
    for (std::uint32_t i = 0; i < lines; ++i) made->add(benchNumber(i));
    made->save();
    return made;
  }();
  return *list;
}

void BM_Load1M(benchmark::State& state) {
  NumberList& list = millionLineList();
  for (auto _ : state) list.load();
  if (list.count() != lines) state.SkipWithError("not every line loaded");
}

void BM_Save1M(benchmark::State& state) {
  NumberList& list = millionLineList();
  for (auto _ : state) list.save();
}

// Heap in use by a list loaded from the million-line file, per entry, allocator's
// own overhead included.
void BM_MemoryPerEntry1M(benchmark::State& state) {
  millionLineList();
  double perEntry = 0;
  for (auto _ : state) {
    std::size_t before = heapInUse();
    std::unique_ptr<NumberList> loaded(freshBenchList(u"million"));
    perEntry = static_cast<double>(heapInUse() - before) / loaded->count();
  }
  state.counters["bytes_per_entry"] = perEntry;
}

BENCHMARK(BM_Load1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerEntry1M)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
