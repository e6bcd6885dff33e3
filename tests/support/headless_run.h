#pragma once
// The tervalo executable run headless, its standard input and output on pipes,
// for the tests that play scripts against the whole program.

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

class HeadlessRun {
public:
  // `runtimeFolder` is where instances find each other: an empty one keeps the run
  // from meeting any other. `arguments` and `environment` are added to the usual.
  explicit HeadlessRun(const std::string& dataFolder, const std::string& runtimeFolder = "",
                       const std::vector<std::string>& arguments = {},
                       const std::vector<std::string>& environment = {});
  ~HeadlessRun();
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  void send(const std::string& lines);
  void signal(int number);

  // Reads the transcript until `event` has come; false when the program ended
  // first or `limit` passed.
  bool waitForEvent(const std::string& event, std::chrono::milliseconds limit = std::chrono::seconds(30));

  // Waits for the end; gives the exit status and the transcript's events without their times.
  std::vector<std::string> finish(int& exitStatus);

  // The tray's changes come with every run; most tests look past them.
  bool keepTrayEvents = false;

private:
  bool readMore(int timeoutMs = -1);

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string partial_;
  std::vector<std::string> events_;
  std::size_t parsed_ = 0;
};
