// The real binary, headless, with its standard output on a pipe nobody reads
// for a while (a frozen terminal, a stalled tee): how far that moves its calls
// against a run whose output is read at once, and how many calls of a fast
// series are still answered. The pipe holds 4 KiB, as a terminal's buffer does,
// and the script prints the screen first, so the output is full early on.

#include "tests/support/spawn_lists.h"
#include "tests/support/temporary_data_folder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Line {
  long time = 0;  // ms since the run's start, as stamped
  std::string event;
};

// Plays `calls` times `call` (after one `screen`) with the accept list's delay
// `delayMs`, leaving the output unread for `unread` first; the transcript's lines.
std::vector<Line> play(const std::string& call, int calls, int delayMs, std::chrono::milliseconds unread) {
  TemporaryDataFolder data;
  data.write("Documents and Settings/01Acceptdata.txt", "501234567\n");
  data.write("Documents and Settings/01Acceptdelay.txt", std::to_string(delayMs) + "\n");
  std::string script = "screen\n";
  for (int i = 0; i < calls; ++i) script += call;
  data.write("script.txt", script);

  int output[2];
  if (pipe(output) != 0) return {};
  fcntl(output[0], F_SETPIPE_SZ, 4096);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::vector<std::string> arguments{TERVALO_BINARY, "--headless", "--data-dir", data.path(),
                                     "--contacts",   "none",       "--script",   data.at("script.txt")};
  std::vector<std::string> variables = environmentWith({"TERVALO_RUNTIME_DIR="});
  pid_t pid = -1;
  posix_spawn(&pid, TERVALO_BINARY, &actions, nullptr, nullTerminated(arguments).data(),
              nullTerminated(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);

  std::this_thread::sleep_for(unread);
  std::string text;
  char chunk[65536];
  for (ssize_t count; (count = read(output[0], chunk, sizeof chunk)) > 0;) text.append(chunk, std::size_t(count));
  close(output[0]);
  waitpid(pid, nullptr, 0);

  std::vector<Line> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    auto blank = line.find(' ');
    if (blank != std::string::npos) lines.push_back({std::atol(line.c_str()), line.substr(blank + 1)});
  }
  return lines;
}

std::vector<long> timesOf(const std::vector<Line>& lines, const std::string& event) {
  std::vector<long> times;
  for (const Line& line : lines)
    if (line.event == event) times.push_back(line.time);
  return times;
}

long countOf(const std::vector<Line>& lines, const std::string& event) {
  return std::ranges::count_if(lines, [&](const Line& line) { return line.event == event; });
}

// 40 calls, 125 ms apart, answered after 100 ms: the output unread for their first
// 5 s against a run read at once. max_shift_ms: the largest difference between
// the two runs' times of the same call's answer.
void BM_CallTimesWithTheOutputUnread(benchmark::State& state) {
  const std::string call = "ring 501234567\nwait 125\nhangup\n";
  for (auto _ : state) {
    auto read = timesOf(play(call, 40, 100, std::chrono::milliseconds(0)), "answered");
    auto unread = timesOf(play(call, 40, 100, std::chrono::seconds(5)), "answered");
    if (read.size() != 40 || unread.size() != 40) state.SkipWithError("not every call was answered");
    long shift = 0;
    for (std::size_t i = 0; i < std::min(read.size(), unread.size()); ++i)
      shift = std::max(shift, std::abs(unread[i] - read[i]));
    state.counters["answered_read"] = double(read.size());
    state.counters["answered_unread"] = double(unread.size());
    state.counters["max_shift_ms"] = double(shift);
  }
}
BENCHMARK(BM_CallTimesWithTheOutputUnread)->Iterations(1)->Unit(benchmark::kSecond);

// 2,000 calls answered after 1 ms, each hung up 5 ms after it rang and then
// given up, with the output unread for the first 8 s, against a run read at once.
// The give-up ends a call still ringing, one whose answer came after its hang-up
// (a loaded machine), which would otherwise ring on and have every later ring
// ignored. answered: the calls answered; missed: the calls given up instead;
// series_s: from the start to the last call's end, which the script's waits
// alone make about 10 s.
void BM_FastCallsWithTheOutputUnread(benchmark::State& state) {
  const std::string call = "ring 501234567\nwait 5\nhangup\ngiveup\n";
  for (auto _ : state) {
    for (auto [name, unread] : {std::pair{"_read", std::chrono::seconds(0)}, {"_unread", std::chrono::seconds(8)}}) {
      auto lines = play(call, 2000, 1, unread);
      auto ends = timesOf(lines, "ended");
      state.counters[std::string("answered") + name] = double(countOf(lines, "answered"));
      state.counters[std::string("missed") + name] = double(countOf(lines, "gave up"));
      state.counters[std::string("series_s") + name] = ends.empty() ? 0.0 : double(ends.back()) / 1000.0;
    }
  }
}
BENCHMARK(BM_FastCallsWithTheOutputUnread)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
