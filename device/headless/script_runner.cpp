#include "device/headless/script_runner.h"

#include "device/headless/program_requests.h"
#include "platform/base/clock.h"

#include <chrono>

namespace {

std::u16string asciiNumber(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

ScriptRunner::ScriptRunner(int fd, SimulatedPhone& phone, Transcript& transcript)
    : reader_(fd), phone_(phone), transcript_(transcript), thread_([this] { run(); }) {}

ScriptRunner::~ScriptRunner() {
  stop();
  thread_.join();
}

void ScriptRunner::stop() {
  std::lock_guard lock(mutex_);
  stopping_ = true;
  stopRequested_.notify_all();
}

void ScriptRunner::run() {
  if (!waitForMainWindow(std::chrono::seconds(10))) {
    transcript_.write(timeGetTime(), "error: the program did not start");
    return;
  }
  std::string text;
  for (int number = 1; reader_.next(text, stopping_); ++number) {
    ScriptLine line = parseScriptLine(text);
    if (!line.error.empty())
      transcript_.write(timeGetTime(), "error: line " + std::to_string(number) + ": " + line.error);
    else if (line.command)
      perform(*line.command);
  }
  // The script is over: the run ends as the phone would shut the program down.
  if (!stopping_) requestClose();
}

void ScriptRunner::perform(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::Ring: phone_.ringIn(asciiNumber(command.argument)); break;
    case Kind::Answer: phone_.answerByHand(); break;
    case Kind::GiveUp: phone_.giveUp(); break;
    case Kind::HangUp: phone_.endCall(); break;
    case Kind::Wait: waitFor(command.waitMs); break;
    case Kind::Exit: requestExit(); break;
    case Kind::Close: requestClose(); break;
  }
}

void ScriptRunner::waitFor(std::uint32_t ms) {
  std::unique_lock lock(mutex_);
  stopRequested_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}
