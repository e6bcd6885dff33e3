#include "device/main/emulator_run.h"

#include "device/host/program_host.h"
#include "device/phone/simulated_phone.h"
#include "device/qt/desktop_application.h"
#include "device/qt/emulator_window.h"
#include "device/script/script_runner.h"
#include "device/session/phone_event_listeners.h"
#include "device/session/program_requests.h"
#include "device/session/transcript_lines.h"
#include "platform/base/clock.h"
#include "platform/base/thread_name.h"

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

}  // namespace

RunResult runEmulator(int script, const std::string& dataFolder, Transcript& transcript) {
  DesktopApplication application;
  DWORD start = timeGetTime();

  WindowThreadQueue queue;
  PhoneEventListeners phoneEvents;
  phoneEvents.add(
      [&transcript](DWORD time, const PhoneEvent& event) { transcript.write(time, phoneEventLine(event)); });
  SimulatedPhone phone(phoneEvents.sink());
  EmulatorWindow shown(queue, phone, QString::fromStdString(dataFolder), programIcon());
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
  ProgramHost host([&](int) { queue.post([&shown] { shown.programEnded(); }); });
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
  int exitCode = host.wait();
  phone.stop();
  QCoreApplication::processEvents();  // the phone's last events, before the window goes
  phoneEvents.remove(panel);
  return runResult(exitCode, runner.get());
}
