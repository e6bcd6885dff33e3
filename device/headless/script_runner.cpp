#include "device/headless/script_runner.h"

#include "device/headless/program_requests.h"
#include "platform/base/clock.h"
#include "platform/shell/rotation.h"
#include "platform/screen/screen_requests.h"
#include "platform/screen/snapshot_publisher.h"
#include "platform/screen/snapshot_rendering.h"
#include "platform/window/input.h"

#include <chrono>
#include <sstream>

namespace {

// How long `screen` waits for the program to take the input before it; past
// that the program is busy (in a call's wait, say) and the last snapshot stands.
constexpr DWORD screenWaitLimitMs = 2000;

std::u16string asciiNumber(const std::string& text) { return {text.begin(), text.end()}; }

void tap(int x, int y) {
  queuePointerDown(x, y);
  queuePointerUp(x, y);
}

void press(const std::vector<KeyStroke>& keys) {
  for (const KeyStroke& key : keys)
    if (key.down)
      queueKeyDown(key.virtualKey, key.character);
    else
      queueKeyUp(key.virtualKey);
}

// The shell turns the screen and tells the windows, on the program's thread:
// through its own queue once it runs, else when the program next idles.
void rotate() {
  if (!requestScreenRotation()) requestOnProgramThread(rotateScreen);
}

}  // namespace

ScriptRunner::ScriptRunner(int fd, SimulatedPhone& phone, Transcript& transcript)
    : reader_(fd), phone_(phone), transcript_(transcript) {
  startPublishingSnapshots();
  thread_ = std::thread([this] { run(); });
}

ScriptRunner::~ScriptRunner() {
  stop();
  thread_.join();
  stopPublishingSnapshots();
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
    case Kind::Tap: tap(command.x, command.y); break;
    case Kind::Key:
    case Kind::Type: press(command.keys); break;
    case Kind::Rotate: rotate(); break;
    case Kind::Screen: printScreen(); break;
  }
}

// What the phone does with the commands before (a ring posts to the program)
// counts as queued before, so the phone settles first.
void ScriptRunner::printScreen() {
  phone_.settle();
  bool idle = waitUntilProgramIdle(screenWaitLimitMs);
  auto snapshot = currentSnapshot();
  DWORD now = timeGetTime();
  if (!snapshot) {
    transcript_.write(now, "screen: nothing shown yet");
    return;
  }
  if (!idle) transcript_.write(now, "screen: the program is busy; its last snapshot follows");
  std::istringstream lines(renderSnapshot(*snapshot));
  for (std::string line; std::getline(lines, line);) transcript_.write(now, line);
}

void ScriptRunner::waitFor(std::uint32_t ms) {
  std::unique_lock lock(mutex_);
  stopRequested_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}
