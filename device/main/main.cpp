// The process: sets the platform up and runs the program on the chosen phone,
// hosted on a thread of its own, in a window (the emulator's, or the screen
// alone on a real phone) or headless.
//
// Exit status: the program's own (0), 1 when the data folder can't be used,
// 2 for a command line that can't be followed, 3 when script lines were refused,
// 4 when a list could not be saved, 5 when the program did not start, 6 when a
// running instance was found but did not answer (run_result.h).

#include "device/calls/calls_phone.h"
#include "device/contacts/contact_source_choice.h"
#include "device/host/program_host.h"
#include "device/main/emulator_run.h"
#include "device/main/options.h"
#include "device/main/phone_screen_run.h"
#include "device/main/program_version.h"
#include "device/main/run_reports.h"
#include "device/main/run_result.h"
#include "device/main/second_start.h"
#include "device/main/termination_signals.h"
#include "device/modem/modem_phone.h"
#include "device/phone/simulated_phone.h"
#include "device/qt/screen_shot.h"
#include "device/script/script_runner.h"
#include "device/session/program_requests.h"
#include "device/session/transcript.h"
#include "device/session/transcript_lines.h"
#include "platform/base/clock.h"
#include "platform/contacts/contact_source.h"
#include "platform/crt/data_folder.h"
#include "platform/crt/data_folder_lock.h"
#include "platform/instance/runtime_folder.h"
#include "platform/phone/message_poster.h"
#include "platform/resources/resource_module.h"
#include "platform/screen/quoted_text.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* USAGE =
    "usage: tervalo [--headless] [--show] [--data-dir DIR] [--script FILE|none]\n"
    "               [--contacts FILE.vcf|eds|none] [--phone simulated|modem|calls]\n"
    "               [--modem ID]\n"
    "       tervalo --version\n"
    "       tervalo --help\n";

constexpr const char* OPTIONS_HELP =
    "  Opens the emulator window: the phone's screen and keys, and a panel to ring calls in.\n"
    "  --headless           runs without a screen, printing a transcript; the script comes from\n"
    "                       FILE or standard input\n"
    "  --show               the start shows the main window, as a second start brings it forward\n"
    "                       (without it the program starts minimised, in the tray)\n"
    "  --data-dir DIR       the folder of the lists\n"
    "  --script FILE        a script to play (in the window: on screen, at its own pace)\n"
    "  --script none        no script: headless, the program runs until it is asked to close\n"
    "                       (SIGTERM, SIGINT, SIGHUP), as a resident service does\n"
    "  --phone simulated    calls come from the script or the window's panel (the default)\n"
    "  --phone modem        calls come from ModemManager on the system bus; the window then\n"
    "                       shows the program's screen alone, while its main window is shown\n"
    "  --phone calls        calls come from GNOME Calls on the session bus, every line it handles\n"
    "                       (cellular, SIP), started once if it is not running; the window as\n"
    "                       with --phone modem\n"
    "  --modem ID           the modem's index or object path (default: the first with voice calls)\n"
    "  --contacts FILE.vcf  the contacts of a vCard file\n"
    "  --contacts eds       the contacts of the session's address books (Evolution Data Server)\n"
    "  --contacts none      no contacts\n"
    "  without --contacts: contacts.vcf in the data folder if it is there, else the session's\n"
    "  address books if the session offers them, else none\n"
    "  --version            the program's version\n"
    "  --help               this text\n";

int fail(const std::string& message) {
  std::cerr << "tervalo: " << message << '\n' << USAGE;
  return COMMAND_LINE_REFUSED;
}

int failToStart(const std::string& reason) {
  writeError(dataFolderLine(crt::dataFolder(), reason));
  return DATA_FOLDER_UNUSABLE;
}

// Empty when `path` names a regular file that can be read; else why not. Never waits
// on a FIFO.
std::string whyUnreadable(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO that has no writer would block before fstat could turn it
  // down.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "cannot open " + escapedUtf8(path) + ": " + std::strerror(errno);
  struct stat status {};
  // Asks about the opened descriptor, not the path again. A directory can be opened for reading
  // too, and is refused here.
  bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  close(fd);
  return regular ? "" : escapedUtf8(path) + " is not a regular file";
}

// Lives as long as the process: the contact store reads it whenever it is opened.
std::unique_ptr<ContactSource> contactSource;

void setUpPlatform(const Options& options) {
  // The global owns the source and the platform gets a bare pointer, so the source must be in
  // place before it is installed and must stay while the program runs.
  contactSource = chooseContactSource(options.contactsPath, crt::dataFolder());
  installContactSource(contactSource.get());
  setMessagePoster([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageW(window, message, wParam, lParam);
  });
}

// Qt's own choice of platform counts too (offscreen, say).
bool displayAvailable() {
  // A variable that is set but empty counts as missing. No connection is tried, so a wrong display
  // name still passes.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

PhoneEventSink intoTranscript(Transcript& transcript) {
  return [&transcript](DWORD time, const PhoneEvent& event) { transcript.write(time, phoneEventLine(event)); };
}

std::unique_ptr<PhoneBackEnd> choosePhone(const Options& options, PhoneEventSink log) {
  if (options.phone == PhoneKind::Modem)
    return std::make_unique<ModemPhone>(ModemSettings{.busAddress = "", .modemId = options.modemId, .notices = true},
                                        std::move(log));
  if (options.phone == PhoneKind::Calls) return std::make_unique<CallsPhone>("", std::move(log));
  return std::make_unique<SimulatedPhone>(std::move(log));
}

// The program on its own thread, the script on this one; the program's end
// stops the script.
RunResult runHeadless(const Options& options, int script, Transcript& transcript) {
  auto phone = choosePhone(options, intoTranscript(transcript));
  ScreenShots shots;
  std::optional<ScriptRunner> runner;
  if (script >= 0)
    runner.emplace(script, *phone, transcript, ScriptRunner::AtEnd::Close,
                   [&shots](const ScreenSnapshot* latest, const std::string& file) {
                     return latest ? shots.save(*latest, file) : "nothing shown yet";
                   });
  int exitCode = 0;
  {
    TerminationSignals closeOnSignal;
    ProgramHost host([&runner](int) {
      if (runner) runner->stop();
    });
    if (runner) runner->run();
    exitCode = host.wait();
  }
  phone->stop();
  return runResult(exitCode, runner ? &*runner : nullptr);
}

RunResult runInWindow(const Options& options, int script, std::optional<crt::DataFolderLock>& lock,
                      Transcript& transcript) {
  TerminationSignals closeOnSignal;
  if (options.phone == PhoneKind::Simulated) return runEmulator(script, crt::dataFolder(), lock, transcript);
  auto phone = choosePhone(options, intoTranscript(transcript));
  int exitCode = runOnPhone();
  phone->stop();
  return runResult(exitCode, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // A reader gone (| head -1) ends the transcript, not the run: the lists are still saved.
  std::signal(SIGPIPE, SIG_IGN);
  std::string error;
  auto options = parseOptions(argc, argv, error);
  if (!options) return fail(error);
  if (options->help) {
    std::cout << USAGE << OPTIONS_HELP;
    return 0;
  }
  if (options->version) {
    std::cout << programVersion(loadEmbeddedResources()) << '\n';
    return 0;
  }
  if (!options->headless && options->phone != PhoneKind::Simulated && !options->scriptPath.empty())
    return fail("the window on a real phone plays no script; run --script with --headless");
  if (!options->headless && !displayAvailable()) {
    std::cerr << "tervalo: no display to open the window on; run with --headless\n";
    return COMMAND_LINE_REFUSED;
  }

  // Headless, the script comes from standard input when no file is named; the window needs none.
  int script = options->noScript              ? -1
               : !options->scriptPath.empty() ? open(options->scriptPath.c_str(), O_RDONLY | O_CLOEXEC)
               : options->headless            ? STDIN_FILENO
                                              : -1;
  if (script < 0 && !options->scriptPath.empty())
    return fail("cannot open " + escapedUtf8(options->scriptPath) + ": " + std::strerror(errno));
  if (namesContactsFile(options->contactsPath) && !(error = whyUnreadable(options->contactsPath)).empty())
    return fail(error);

  TerminationSignals::blockInAllThreads();
  ErrorOutput errors;
  if (!options->dataDir.empty()) crt::setDataFolder(options->dataDir);
  if (!crt::prepareDataFolder(&error)) return failToStart(error);
  // The emulator lets it go when the program ends, and takes it again to start it once more.
  std::optional<crt::DataFolderLock> lock(std::in_place);
  if (lock->state() == crt::DataFolderLock::State::failed) return failToStart(lock->whyNot());

  Transcript transcript(STDOUT_FILENO, timeGetTime());
  if (std::string note = chooseSharedWindowFolder().note; !note.empty()) {
    const std::string line = escapedUtf8(note);
    writeError(line);
    transcript.write(timeGetTime(), line);
  }
  // A process without the lock is a second instance, found window or not.
  bool heldElsewhere = lock->state() == crt::DataFolderLock::State::heldElsewhere;
  auto search = heldElsewhere ? runningInstanceSearch : std::chrono::milliseconds(0);
  RunningInstance running = handOverToRunningInstance(loadEmbeddedResources(), search, transcript);
  if (running != RunningInstance::none || heldElsewhere) {
    int status = secondStartStatus(running);
    transcript.write(timeGetTime(), endLine(status));
    TerminationSignals::unblockInThisThread();
    return status;
  }

  setUpPlatform(*options);
  RunReports reports(transcript);
  setTrayListener([&transcript](const TrayChange& change) { transcript.write(timeGetTime(), trayChangeLine(change)); });
  if (options->show) requestShowAtStart();
  RunResult result =
      options->headless ? runHeadless(*options, script, transcript) : runInWindow(*options, script, lock, transcript);
  result.saveFailed = reports.saveFailed();
  setTrayListener({});
  transcript.write(timeGetTime(), endLine(result.exitCode));
  TerminationSignals::unblockInThisThread();
  return exitStatus(result);
}
