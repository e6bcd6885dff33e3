/*
 * Puts the given cards into the built-in book of a session that lives for this call, and lends
 * that session to the caller just while the benchmarks run.
 */
#include "bench/eds_bench_main.h"

#include <benchmark/benchmark.h>

#include <iostream>

int runBenchmarksOverABook(int argc, char** argv, const std::vector<std::string>& cards, EdsSession** session) {
  EdsSession eds;
  if (!eds.failure().empty() || !eds.addContacts(eds.builtInBook(), cards)) {
    std::cerr << "the address book service did not start: " << eds.failure() << '\n';
    return 1;
  }
  if (session) *session = &eds;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (session) *session = nullptr;
  return 0;
}
