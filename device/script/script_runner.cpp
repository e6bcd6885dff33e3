#include "device/script/script_runner.h"

#include "device/script/screen_targets.h"
#include "device/session/key_strokes.h"
#include "device/session/program_requests.h"
#include "device/session/transcript_lines.h"
#include "platform/base/clock.h"
#include "platform/base/virtual_keys.h"
#include "platform/crt/utf8.h"
#include "platform/screen/quoted_text.h"
#include "platform/screen/snapshot_publisher.h"
#include "platform/screen/snapshot_rendering.h"
#include "platform/window/input.h"
#include "resources/resource_ids.h"

#include <chrono>
#include <sstream>
#include <utility>

namespace {

// How long `screen` (and every line that acts on the screen) waits for the
// program to take the input before it; past that the program is busy (in a
// call's wait, say): the last snapshot stands, and the next line plays.
constexpr DWORD screenWaitLimitMs = 2000;

// The lines whose input goes into the program's queue: the next line waits until
// the program has taken it, so that a ring after a menu pick can't overtake it
// (the phone's posted messages come before raw input).
bool actsOnScreen(ScriptCommand::Kind kind) {
  using Kind = ScriptCommand::Kind;
  switch (kind) {
    case Kind::Tap:
    case Kind::Key:
    case Kind::Type:
    case Kind::Rotate:
    case Kind::Menu:
    case Kind::Tray:
    case Kind::Yes:
    case Kind::No:
    case Kind::Pick: return true;
    default: return false;
  }
}

// The lines the phone carries out on its own thread: the next line waits until
// the phone has told the program (posted to its queue).
bool callsThePhone(ScriptCommand::Kind kind) {
  using Kind = ScriptCommand::Kind;
  return kind == Kind::Ring || kind == Kind::Answer || kind == Kind::GiveUp || kind == Kind::HangUp;
}

std::optional<POINT> programTrayIcon(const ScreenSnapshot& screen) { return trayIcon(screen, ID_TRAY_ICON); }
std::optional<POINT> yesButton(const ScreenSnapshot& screen) { return dialogButton(screen, u"Yes"); }
std::optional<POINT> noButton(const ScreenSnapshot& screen) { return dialogButton(screen, u"No"); }

}  // namespace

ScriptRunner::ScriptRunner(int fd, PhoneBackEnd& phone, Transcript& transcript, AtEnd atEnd, ScreenShooter shooter,
                           ErrorSink errors)
    : reader_(fd),
      phone_(phone),
      transcript_(transcript),
      atEnd_(atEnd),
      shooter_(std::move(shooter)),
      errors_(std::move(errors)) {}

void ScriptRunner::stop() {
  std::lock_guard lock(mutex_);
  stopping_ = true;
  stopRequested_.notify_all();
  reader_.stop();
}

void ScriptRunner::run() {
  if (!waitForProgramStart()) return;
  std::string text;
  for (int number = 1; !stopping_; ++number) {
    LineReader::Result read = reader_.next(text);
    if (read == LineReader::Result::end) break;
    ScriptLine line =
        read == LineReader::Result::tooLong
            ? ScriptLine{std::nullopt, "longer than " + std::to_string(LineReader::maxLineBytes) + " bytes; skipped"}
            : parseScriptLine(text);
    if (!line.error.empty()) {
      refused_ = true;
      errors_("line " + std::to_string(number) + ": " + line.error);
    } else if (line.command) {
      perform(*line.command);
    }
  }
  // The script is over: a headless run ends as the phone would shut the program down.
  if (!stopping_ && atEnd_ == AtEnd::Close) requestClose();
}

// Started means the message loop runs: its first idle comes after start-up.
// The wait ends only with the start or the program's end (stop(): a second
// start, say). A start that has not come within the limit is given up: the
// program is asked to close, as often as it takes until its main window is
// there to take the request, and the script is not played.
bool ScriptRunner::waitForProgramStart() {
  constexpr DWORD sliceMs = 50;
  const DWORD begun = timeGetTime();
  bool closeTaken = false;
  while (!stopping_) {
    if (!startFailed_) {
      if (waitForMainWindow(std::chrono::milliseconds(sliceMs)) && waitUntilProgramIdle(sliceMs)) return true;
      if (timeGetTime() - begun < startLimitMs_) continue;
      startFailed_ = true;
      transcript_.write(timeGetTime(), "error: the program did not start within " +
                                           std::to_string(startLimitMs_ / 1000) + " s; it is asked to close");
    }
    if (!closeTaken) closeTaken = requestClose();
    waitFor(sliceMs);
  }
  return false;
}

void ScriptRunner::perform(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  switch (command.kind) {
    case Kind::Ring: phone_.calls().ringIn(crt::fromUtf8(command.argument)); break;
    case Kind::Answer: phone_.calls().answerByHand(); break;
    case Kind::GiveUp: phone_.calls().giveUp(); break;
    case Kind::HangUp: phone_.calls().endCall(); break;
    case Kind::Wait: waitFor(command.waitMs); break;
    case Kind::Exit: confirmExit(); break;
    case Kind::Close: closeWhenSettled(); break;
    case Kind::Tap: queueTap({command.x, command.y}); break;
    case Kind::Key:
    case Kind::Type: queueKeyStrokes(command.keys); break;
    case Kind::Rotate: requestRotation(); break;
    case Kind::Screen: printScreen(); break;
    case Kind::Shot: takeShot(command.argument); break;
    case Kind::Menu: pickMenuItem(command.menuId); break;
    case Kind::Tray: tapTarget("tray", programTrayIcon); break;
    case Kind::Yes: tapTarget("yes", yesButton); break;
    case Kind::No: tapTarget("no", noButton); break;
    case Kind::Pick: pickItem(command.argument); break;
  }
  // Played in order: what a line did is in the program's queue, or taken from
  // it, before the next line plays.
  if (callsThePhone(command.kind)) phone_.settle();
  if (actsOnScreen(command.kind)) waitUntilProgramIdle(screenWaitLimitMs);
}

std::shared_ptr<const ScreenSnapshot> ScriptRunner::settledScreen() {
  phone_.settle();
  waitUntilProgramIdle(screenWaitLimitMs);
  return currentSnapshot();
}

// Taps what `find` finds on the settled screen; says so in the transcript when it can't.
bool ScriptRunner::tapTarget(const std::string& what, const TargetFinder& find) {
  auto screen = settledScreen();
  std::optional<POINT> point = screen ? find(*screen) : std::nullopt;
  if (!point) {
    transcript_.write(timeGetTime(), what + ": nothing to tap on the screen");
    return false;
  }
  queueTap(*point);
  return true;
}

// Options first, then down through the submenus until the item shows.
void ScriptRunner::pickMenuItem(UINT id) {
  std::string what = "menu " + std::to_string(id);
  if (!tapTarget(what, [](const ScreenSnapshot& screen) { return optionsButton(screen, IDM_OPTIONS); })) return;
  auto screen = settledScreen();
  if (screen && menuItem(*screen, id)) {
    tapTarget(what, [id](const ScreenSnapshot& shown) { return menuItem(shown, id); });
    return;
  }
  for (POINT submenu : screen ? submenuItems(*screen) : std::vector<POINT>{}) {
    queueTap(submenu);
    auto opened = settledScreen();
    if (opened && menuItem(*opened, id)) {
      tapTarget(what, [id](const ScreenSnapshot& shown) { return menuItem(shown, id); });
      return;
    }
  }
  transcript_.write(timeGetTime(), what + ": no such item in the menu");
  queueKeyStrokes({{true, VK_ESCAPE, 0}, {false, VK_ESCAPE, 0}});
}

// A line in view is tapped; one further down is reached with the arrow keys, as
// a user would scroll to it, and taken with Enter.
void ScriptRunner::pickItem(const std::string& text) {
  if (!tapTarget("pick", comboBoxArrow)) return;
  auto screen = settledScreen();
  auto item = screen ? droppedItem(*screen, crt::fromUtf8(text)) : std::nullopt;
  if (!item) {
    transcript_.write(timeGetTime(), "pick " + escapedUtf8(text) + ": no item starts so");
    queueKeyStrokes({{true, VK_ESCAPE, 0}, {false, VK_ESCAPE, 0}});
  } else if (item->inView) {
    queueTap(*item->inView);
  } else {
    UINT arrow = item->index > item->selection ? VK_DOWN : VK_UP;
    for (int step = item->selection; step != item->index; step += arrow == VK_DOWN ? 1 : -1)
      queueKeyStrokes({{true, arrow, 0}, {false, arrow, 0}});
    queueKeyStrokes({{true, VK_RETURN, u'\r'}, {false, VK_RETURN, 0}});
  }
}

// Exit from the command itself, so it works minimised too, then Yes in the confirmation.
void ScriptRunner::confirmExit() {
  settledScreen();  // the input before is taken first, as a user's would be
  requestExit();
  tapTarget("exit", yesButton);
}

// A request posted at once would overtake the input still queued before it.
void ScriptRunner::closeWhenSettled() {
  settledScreen();
  requestClose();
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

void ScriptRunner::takeShot(const std::string& file) {
  auto screen = settledScreen();
  std::string error = shooter_ ? shooter_(screen.get(), file) : "no screen to draw with";
  transcript_.write(timeGetTime(), shotLine(file, error));
}

void ScriptRunner::waitFor(std::uint32_t ms) {
  std::unique_lock lock(mutex_);
  stopRequested_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}
