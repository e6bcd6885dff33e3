#pragma once
// The tervalo executable run headless, its standard input and output on pipes
// and its standard error in a file of its own, for the tests that play scripts
// against the whole program. A run that outlasts its time limit is killed, and
// its transcript ends there.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/types.h>

class TestUser;

class HeadlessRun {
public:
  // `runtimeFolder` is where instances find each other: an empty one keeps the run
  // from meeting any other. `arguments` and `environment` are added to the usual.
  // With `user`, the program runs as that user.
  explicit HeadlessRun(const std::string& dataFolder, const std::string& runtimeFolder = "",
                       const std::vector<std::string>& arguments = {}, const std::vector<std::string>& environment = {},
                       const TestUser* user = nullptr);
  ~HeadlessRun();
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  void send(const std::string& lines);
  // The end of the script, as finish() gives it, for a run that should not stop there.
  void closeInput();
  // The transcript's reader goes away, as `| head -1` does after its line.
  void closeOutput();
  void signal(int number);
  // Whether the process has `number` blocked yet, as its main does first thing.
  bool blocks(int number) const;
  // The names of the process's threads, as the system shows them.
  std::vector<std::string> threadNames() const;

  // What it wrote on standard error so far, a line each.
  std::vector<std::string> errors() const;

  // Reads the transcript until `event` has come; false when the program ended
  // first or `limit` passed.
  bool waitForEvent(const std::string& event, std::chrono::milliseconds limit = std::chrono::seconds(30));

  // The events read so far, without their times.
  const std::vector<std::string>& events() const { return events_; }
  // The time the transcript gives the last event read so far that equals `event`; -1 for none.
  long timeOf(const std::string& event) const;

  // Waits for the end; gives the exit status and the transcript's events without their times.
  std::vector<std::string> finish(int& exitStatus);

  // The transcript's descriptor, for a test that polls several runs.
  int output() const { return output_; }
  // Reads what the transcript has, waiting at most `timeoutMs` (-1: up to the
  // run's time limit); false at its end, when nothing came in time, or when
  // the time limit is up.
  bool readMore(int timeoutMs = -1);

  // The tray's changes come with every run; most tests look past them.
  bool keepTrayEvents = false;
  // Set by finish: the signal that ended the process, or 0.
  int endingSignal = 0;
  bool timedOut = false;

private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::FILE* errorFile_ = std::tmpfile();
  int errors_ = -1;
  std::string partial_;
  std::vector<std::string> events_;
  std::vector<long> times_;  // each event's
  std::size_t parsed_ = 0;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(120);
};
