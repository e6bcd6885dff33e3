// The emulator's figures: a frame of the longest screen (the help dialog open) at 1x and 2x,
// a click to the new snapshot drawn, and the process's own activity while
// nothing happens (CPU and wake-ups over 10 s).

#include "device/host/program_host.h"
#include "device/qt/phone_screen_view.h"
#include "device/qt/screen_shot.h"
#include "device/script/screen_targets.h"
#include "device/session/program_requests.h"
#include "platform/crt/data_folder.h"
#include "platform/phone/message_poster.h"
#include "platform/screen/snapshot_publisher.h"
#include "platform/shell/shell_windows.h"
#include "platform/window/api.h"
#include "platform/window/input.h"
#include "platform/window/window_system.h"
#include "resources/resource_ids.h"
#include "tests/support/spawn_lists.h"
#include "tests/support/temporary_data_folder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// The real program hosted in this process on the example lists, for the length of a benchmark.
class HostedProgram {
public:
  // The example lists are in place and the message poster is set before ProgramHost is made, so
  // the program finds both from its start. The two waits then hold the benchmark back until the
  // main window is up and the start-up work has settled.
  HostedProgram() {
    std::filesystem::copy(TERVALO_EXAMPLE_DATA, data_.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    crt::prepareDataFolder();
    setenv("TERVALO_RUNTIME_DIR", "", 1);  // no meeting with another instance: the windows stay here
    setMessagePoster([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
      return PostMessageW(window, message, wParam, lParam);
    });
    host_ = std::make_unique<ProgramHost>();
    waitForMainWindow(std::chrono::seconds(10));
    waitUntilProgramIdle(10000);
  }
  // The program is asked to close and its end is awaited first, because until then it may still
  // post messages and use windows. The members go afterwards in reverse order, so the host is gone
  // before its data folder.
  ~HostedProgram() {
    requestClose();
    host_->wait();
    setMessagePoster(nullptr);
    resetShell();
    resetWindowSystem();
  }

  // An empty point is ignored, so a target the snapshot does not show leaves the program as it
  // was. The down and up are just queued here; the next settled() waits for their effect.
  static void tap(const std::optional<POINT>& point) {
    if (!point) return;
    queuePointerDown(point->x, point->y);
    queuePointerUp(point->x, point->y);
  }
  // Never null: before a first snapshot is published an empty one takes its place, so callers can
  // dereference the result at once.
  static std::shared_ptr<const ScreenSnapshot> settled() {
    waitUntilProgramIdle(10000);
    auto latest = currentSnapshot();
    return latest ? latest : std::make_shared<const ScreenSnapshot>();
  }

private:
  TemporaryDataFolder data_;
  std::unique_ptr<ProgramHost> host_;
};

// One QApplication serves all the benchmarks, as Qt allows a single instance per process. It keeps
// references to argc and argv, which is why they are static.
QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_emulator";
  static char* argv[] = {name, nullptr};
  static QApplication* made = [] {
    // Qt picks its platform plugin while the application is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* created = new QApplication(argc, argv);
    prepareDrawing();
    return created;
  }();
  return *made;
}

// One frame of the view, the phone at the argument's scale (1: 480 x 640, 2: 960 x 1280).
void BM_DrawTheHelpDialog(benchmark::State& state) {
  QApplication& app = application();
  HostedProgram program;
  // Each tap is aimed with a snapshot taken after the previous tap has settled, since the next
  // target is not on the screen before.
  HostedProgram::tap(trayIcon(*HostedProgram::settled(), ID_TRAY_ICON));
  HostedProgram::tap(optionsButton(*HostedProgram::settled(), IDM_OPTIONS));
  HostedProgram::tap(menuItem(*HostedProgram::settled(), IDM_HELP));
  auto help = HostedProgram::settled();
  // "#32770" is the window class of Windows dialogs; another class in front means the taps did not
  // lead to the dialog.
  if (help->windows.empty() || help->windows.front().className != u"#32770") state.SkipWithError("no help dialog");
  WindowThreadQueue queue;
  PhoneScreenView view(queue);
  view.resize(QSize(480, 640) * static_cast<int>(state.range(0)));
  // The view takes up snapshots as events are processed, so the loop below runs until it shows the
  // very snapshot in `help`; from then on a frame holds the dialog.
  view.show();
  while (view.shown() != help) app.processEvents(QEventLoop::AllEvents, 1);
  QImage frame(view.size(), QImage::Format_RGB32);
  // render() paints into the image directly, without the event loop, so the figure is the drawing
  // alone.
  for (auto _ : state) view.render(&frame);
}
BENCHMARK(BM_DrawTheHelpDialog)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// From the mouse press on Options to the open menu drawn on the screen.
void BM_ClickToTheNewSnapshotDrawn(benchmark::State& state) {
  QApplication& app = application();
  HostedProgram program;
  HostedProgram::tap(trayIcon(*HostedProgram::settled(), ID_TRAY_ICON));
  WindowThreadQueue queue;
  PhoneScreenView view(queue);
  // At this size the phone is drawn at 1x, so the button's point in the snapshot serves unscaled
  // as the mouse position in the view.
  view.resize(480, 640);
  view.show();
  // Looked up once: every iteration closes the menu again, which leaves the button where it was.
  auto options = optionsButton(*HostedProgram::settled(), IDM_OPTIONS);
  // After SkipWithError the loop over `state` runs no iteration, so an empty `options` is not
  // dereferenced below.
  if (!options) state.SkipWithError("no Options button");
  for (auto _ : state) {
    QElapsedTimer clicked;
    clicked.start();
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(options->x, options->y));
    while (!view.shown() || view.shown()->openMenus.empty()) app.processEvents(QEventLoop::AllEvents, 1);
    // Paints at once instead of leaving it to a later paint event, so the drawing falls inside the
    // measured time.
    view.repaint();
    // Manual time is given in seconds: 25,000,000 ns becomes 0.025. Closing the menu comes after
    // this and is not counted.
    state.SetIterationTime(static_cast<double>(clicked.nsecsElapsed()) / 1e9);
    // The menu has to be gone from the shown snapshot before the next click, or that iteration
    // would take the old menu for its own and end at once.
    QTest::keyClick(&view, Qt::Key_Escape);
    while (!view.shown()->openMenus.empty()) app.processEvents(QEventLoop::AllEvents, 1);
  }
}
BENCHMARK(BM_ClickToTheNewSnapshotDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

long clockTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The second field, the command name in parentheses, may itself hold spaces or a ')'. Reading
  // therefore starts two characters after the last ')', at the third field, and the index below
  // counts from 3 to reach utime (14) and stime (15).
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) utime = std::stol(field);
    if (index == 15) {
      stime = std::stol(field);
      break;
    }
  }
  return utime + stime;
}

// Each thread's voluntary switches: the times it woke from a wait.
long wakeUps(pid_t pid) {
  long total = 0;
  // The task folder has one entry for each thread, so the sum covers the whole process.
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream status(task.path() / "status");
    // The prefix is 24 characters long, so the number follows it; a line with 150 after the prefix
    // adds 150. Matching from the line's start leaves out "nonvoluntary_ctxt_switches:".
    for (std::string line; std::getline(status, line);)
      if (line.starts_with("voluntary_ctxt_switches:")) total += std::stol(line.substr(24));
  }
  return total;
}

// The real binary in the window (offscreen), left alone for 10 s once it has started.
void BM_IdleEmulator(benchmark::State& state) {
  TemporaryDataFolder data;
  std::filesystem::copy(TERVALO_EXAMPLE_DATA, data.path(), std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(data.at("runtime"));
  std::filesystem::permissions(data.at("runtime"), std::filesystem::perms::owner_all);  // a runtime folder is private
  // The child gets these variables alone, nothing of this process's environment, so its home and
  // runtime folders lie inside the temporary data.
  std::vector<std::string> variables{"QT_QPA_PLATFORM=offscreen", "TERVALO_RUNTIME_DIR=" + data.at("runtime"),
                                     "HOME=" + data.path(), "XDG_RUNTIME_DIR=" + data.at("runtime")};
  std::vector<std::string> arguments{TERVALO_BINARY, "--data-dir", data.path()};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  posix_spawn(&pid, TERVALO_BINARY, &actions, nullptr, nullTerminated(arguments).data(),
              nullTerminated(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  std::this_thread::sleep_for(std::chrono::seconds(3));  // start-up done, the first snapshot drawn
  // With WNOHANG, waitpid gives 0 while the child is still running; another result means it has
  // already ended or cannot be waited for.
  if (pid < 0 || waitpid(pid, nullptr, WNOHANG) != 0) state.SkipWithError("the emulator did not start");
  for (auto _ : state) {
    long ticks = clockTicks(pid), woken = wakeUps(pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    // Ticks used, over ticks per second, over the 10 s slept: 5 ticks at 100 per second give 0.5
    // percent.
    state.counters["cpu_percent"] =
        100.0 * static_cast<double>(clockTicks(pid) - ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) / 10.0;
    state.counters["wake_ups"] = static_cast<double>(wakeUps(pid) - woken);
  }
  kill(pid, SIGTERM);
  // Reaps the child, and holds the data folder in place until it has ended.
  waitpid(pid, nullptr, 0);
}
BENCHMARK(BM_IdleEmulator)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
