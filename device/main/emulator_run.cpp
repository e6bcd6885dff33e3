#include "device/main/emulator_run.h"

#include "device/qt/emulator_window.h"
#include "device/qt/screen_shot.h"
#include "device/qt/shared_images.h"
#include "device/session/program_requests.h"
#include "device/script/script_runner.h"
#include "device/session/transcript_lines.h"
#include "device/host/program_host.h"
#include "device/phone/simulated_phone.h"
#include "platform/base/clock.h"
#include "platform/resources/icons.h"
#include "platform/resources/resource_module.h"
#include "resources/resource_ids.h"

#include <QApplication>
#include <QPixmap>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Loaded before the program starts: the resource module's cache is the program's thread's once it runs.
QIcon programIcon() {
  HICON icon = LoadIconW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDI_AUTO_RESPONSE));
  if (!icon) return {};
  return QIcon(QPixmap::fromImage(imageOf(icon->image)));
}

// The phone's operations, as the panel uses them.
PhoneControls controlsOf(SimulatedPhone& phone) {
  return PhoneControls{[&phone](const std::u16string& number) { phone.ringIn(number); },
                       [&phone] { phone.answerByHand(); }, [&phone] { phone.giveUp(); },
                       [&phone] { phone.endCall(); }};
}

// A picture for `shot`: the emulator as it stands on the desktop, the phone and its panel.
std::string shotOnWindowThread(WindowThreadQueue& queue, EmulatorWindow& window, const std::string& file) {
  std::string error;
  queue.run([&] {
    if (!window.grab().save(QString::fromStdString(file), "PNG")) error = "cannot write the file";
  });
  return error;
}

// The desktop's application, ready to draw the phone.
class DesktopApplication {
public:
  DesktopApplication() : application_(argc_, argv_) { prepareDrawing(); }

private:
  int argc_ = 1;
  char name_[8] = "tervalo";
  char* argv_[2] = {name_, nullptr};
  QApplication application_;
};

}  // namespace

int runEmulator(int script, const std::string& dataFolder, Transcript& transcript) {
  DesktopApplication application;
  DWORD start = timeGetTime();

  WindowThreadQueue queue;
  EmulatorWindow* window = nullptr;
  SimulatedPhone phone([&](DWORD time, const PhoneEvent& event) {
    transcript.write(time, phoneEventLine(event));
    queue.post([&window, elapsed = time - start, event] { window->panel().addEvent(elapsed, event); });
  });
  EmulatorWindow shown(queue, controlsOf(phone), QString::fromStdString(dataFolder), programIcon());
  window = &shown;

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
  return exitCode;
}

int runOnPhone() {
  DesktopApplication application;
  WindowThreadQueue queue;
  EmulatorWindow window(queue, programIcon());
  // The window may be hidden then, which would not end Qt's loop by itself.
  ProgramHost host([&](int) {
    queue.post([&window] {
      window.programEnded();
      QCoreApplication::quit();
    });
  });
  QApplication::exec();
  return host.wait();
}
