#include "device/main/emulator_run.h"

#include "device/host/program_host.h"
#include "device/main/second_start.h"
#include "device/phone/simulated_phone.h"
#include "device/qt/desktop_application.h"
#include "device/qt/emulator_window.h"
#include "device/script/script_runner.h"
#include "device/session/phone_event_listeners.h"
#include "device/session/program_requests.h"
#include "device/session/transcript_lines.h"
#include "platform/base/clock.h"
#include "platform/base/thread_name.h"
#include "platform/crt/data_folder.h"
#include "platform/resources/resource_module.h"

#include <atomic>
#include <memory>
#include <thread>

namespace {

// A picture for `shot`: the emulator as it stands on the desktop, the phone and its panel.
std::string shotOnWindowThread(WindowThreadQueue& queue, EmulatorWindow& window, const std::string& file) {
  std::string error;
  queue.run([&] {
    if (!window.grab().save(QString::fromStdString(file), "PNG")) error = "cannot write the file";
  });
  return error;
}

// The program's runs in this process, one after another, each on its host's
// thread: the first on the lock main took; a later one takes the lock again,
// or, when another start took the folder meanwhile, is a second start that
// brings that one forward. A run lets the lock go as soon as the program has
// returned, its lists saved, so that a start elsewhere finds the folder free.
class ProgramRuns {
public:
  ProgramRuns(std::optional<crt::DataFolderLock>& lock, Transcript& transcript, ProgramHost::EndListener ended)
      : lock_(lock), transcript_(transcript), ended_(std::move(ended)) {
    host_ = std::make_unique<ProgramHost>(ended_, [this] { return runHoldingTheLock(); });
  }

  // The window's thread, once the run before has ended. The program shows its
  // main window, as one started from its icon does.
  void startAgain() {
    host_->wait();
    requestShowAtStart();
    host_ = std::make_unique<ProgramHost>(ended_, [this] { return takeTheLockAndRun(); });
  }

  // The last run's exit code, once it has ended.
  int wait() { return host_->wait(); }

private:
  int runHoldingTheLock() {
    int exitCode = runTervalo();
    lock_.reset();
    return exitCode;
  }

  int takeTheLockAndRun() {
    lock_.emplace();
    switch (lock_->state()) {
      case crt::DataFolderLock::State::held: return runHoldingTheLock();
      case crt::DataFolderLock::State::heldElsewhere:
        lock_.reset();
        handOverToRunningInstance(loadEmbeddedResources(), runningInstanceSearch, transcript_);
        return 0;
      case crt::DataFolderLock::State::failed: break;
    }
    std::string line = dataFolderLine(crt::dataFolder(), lock_->whyNot());
    lock_.reset();
    writeError(line);
    transcript_.write(timeGetTime(), "error: " + line);
    return DATA_FOLDER_UNUSABLE;
  }

  std::optional<crt::DataFolderLock>& lock_;  // each run's thread's in turn
  Transcript& transcript_;
  ProgramHost::EndListener ended_;
  std::unique_ptr<ProgramHost> host_;
};

}  // namespace

RunResult runEmulator(int script, const std::string& dataFolder, std::optional<crt::DataFolderLock>& lock,
                      Transcript& transcript) {
  DesktopApplication application;
  DWORD start = timeGetTime();

  WindowThreadQueue queue;
  PhoneEventListeners phoneEvents;
  phoneEvents.add(
      [&transcript](DWORD time, const PhoneEvent& event) { transcript.write(time, phoneEventLine(event)); });
  SimulatedPhone phone(phoneEvents.sink());
  std::unique_ptr<ProgramRuns> runs;
  EmulatorWindow shown(queue, phone, QString::fromStdString(dataFolder), programIcon(),
                       [&runs] { runs->startAgain(); });
  int panel = phoneEvents.add([&queue, &shown, start](DWORD time, const PhoneEvent& event) {
    queue.post([&shown, elapsed = time - start, event] { shown.showPhoneEvent(elapsed, event); });
  });

  std::unique_ptr<ScriptRunner> runner;
  if (script >= 0)
    runner = std::make_unique<ScriptRunner>(
        script, phone, transcript, ScriptRunner::AtEnd::KeepRunning,
        [&](const ScreenSnapshot*, const std::string& file) { return shotOnWindowThread(queue, shown, file); });
  std::atomic<bool> scriptDone{runner == nullptr};
  // The script plays on after the program's end: the phone works on without it.
  runs = std::make_unique<ProgramRuns>(lock, transcript, [&](int) { queue.post([&shown] { shown.programEnded(); }); });
  std::thread player;
  if (runner)
    player = std::thread([&] {
      nameThisThread("script");
      runner->run();
      scriptDone = true;
    });

  setCloseListener([&] { queue.post([&shown] { shown.closeWithProgram(); }); });
  shown.show();
  QApplication::exec();
  setCloseListener({});

  // A script taking a shot waits for this thread; it is served until the script stops.
  if (runner) runner->stop();
  while (!scriptDone) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  if (player.joinable()) player.join();
  int exitCode = runs->wait();
  phone.stop();
  QCoreApplication::processEvents();  // the phone's last events, before the window goes
  phoneEvents.remove(panel);
  return runResult(exitCode, runner.get());
}
