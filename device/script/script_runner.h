#pragma once
// Plays a script against the phone and the program, on a thread other than
// the program's (a headless run's main thread, or one beside a screen), once
// the program has started. The lines play in order: the screen's input goes
// into the program's queue as raw events, and the line after one that acts on
// the screen waits (at most 2 s) until the program has taken it; `screen`
// prints the published snapshot once the program has taken what came before.

#include "device/phone/phone_back_end.h"
#include "device/script/line_reader.h"
#include "device/script/script_command.h"
#include "device/session/transcript.h"

#include "platform/screen/screen_snapshot.h"
#include "platform/window/geometry.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class ScriptRunner {
public:
  // What the end of the script does: a headless run ends as the phone would
  // shut the program down; beside a screen the program runs on.
  enum class AtEnd { Close, KeepRunning };
  // Draws the screen into a picture file for `shot`, given the latest snapshot
  // (null when there is none); gives an error message, empty on success.
  using ScreenShooter = std::function<std::string(const ScreenSnapshot* latest, const std::string& file)>;
  // Where a refused line is told, with its number, in script order: a line of
  // its own on standard error unless a test says otherwise.
  using ErrorSink = std::function<void(const std::string& message)>;

  // Reads the script from `fd`, which it does not close. The call lines (ring,
  // answer, giveup, hangup) go to the phone's calls(), which a real line refuses.
  ScriptRunner(int fd, PhoneBackEnd& phone, Transcript& transcript, AtEnd atEnd = AtEnd::Close,
               ScreenShooter shooter = {}, ErrorSink errors = writeError);
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Plays the script to its end, or until stop(), on the calling thread.
  void run();
  // Any thread: stop at the next line or wait (a headless run's program has ended, say).
  void stop();
  // A line could not be understood or was too long (and was skipped).
  bool refusedLines() const { return refused_; }
  // The program did not start within the limit; it was asked to close and the
  // script was not played.
  bool startFailed() const { return startFailed_; }
  // How long run() waits for the program to start before it gives up; before run().
  void setStartLimit(DWORD ms) { startLimitMs_ = ms; }

private:
  bool waitForProgramStart();
  void perform(const ScriptCommand& command);
  void waitFor(std::uint32_t ms);
  void printScreen();
  void takeShot(const std::string& file);

  using TargetFinder = std::function<std::optional<POINT>(const ScreenSnapshot&)>;
  std::shared_ptr<const ScreenSnapshot> settledScreen();
  bool tapTarget(const std::string& what, const TargetFinder& find);
  void pickMenuItem(UINT id);
  void pickItem(const std::string& text);
  void confirmExit();
  void closeWhenSettled();

  LineReader reader_;
  PhoneBackEnd& phone_;
  Transcript& transcript_;
  AtEnd atEnd_;
  ScreenShooter shooter_;
  ErrorSink errors_;
  DWORD startLimitMs_ = 30000;
  std::atomic<bool> refused_{false};
  std::atomic<bool> startFailed_{false};
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable stopRequested_;
};
