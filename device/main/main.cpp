// The process: sets the platform up, builds the program's record, runs the
// program on the chosen phone and tears the record down again.
//
// Exit status: the program's own (0), 1 when the data folder can't be used,
// 2 for a command line that can't be followed, 3 when script lines were refused.

#include "app/win_main.h"
#include "device/contacts/contact_source_choice.h"
#include "device/headless/error_output.h"
#include "device/headless/script_runner.h"
#include "device/headless/transcript.h"
#include "device/main/options.h"
#include "device/main/run_reports.h"
#include "device/main/second_start.h"
#include "device/main/program_version.h"
#include "device/main/termination_signals.h"
#include "device/main/phone_choice.h"
#include "platform/base/clock.h"
#include "platform/contacts/contact_source.h"
#include "platform/crt/data_folder.h"
#include "platform/crt/data_folder_lock.h"
#include "platform/phone/message_poster.h"
#include "platform/resources/resource_module.h"
#include "platform/screen/quoted_text.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"
#include "app/state/app_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

namespace {

constexpr const char* USAGE =
    "usage: tervalo --headless [--data-dir DIR] [--script FILE] [--contacts FILE.vcf|eds|none]\n"
    "               [--phone simulated|modem] [--modem ID]\n"
    "       tervalo --version\n"
    "       tervalo --help\n";

constexpr const char* OPTIONS_HELP =
    "  --phone simulated    calls come from the script (the default)\n"
    "  --phone modem        calls come from ModemManager on the system bus\n"
    "  --modem ID           the modem's index or object path (default: the first with voice calls)\n"
    "  --contacts FILE.vcf  the contacts of a vCard file\n"
    "  --contacts eds       the contacts of the session's address books (Evolution Data Server)\n"
    "  --contacts none      no contacts\n"
    "  without --contacts: contacts.vcf in the data folder if it is there, else the session's\n"
    "  address books if the session offers them, else none\n";
constexpr int DATA_FOLDER_UNUSABLE = 1;
constexpr int LINES_REFUSED = 3;

int fail(const std::string& message) {
  std::cerr << "tervalo: " << message << '\n' << USAGE;
  return 2;
}

int failToStart(const std::string& reason) {
  writeError("cannot use the data folder " + escapedUtf8(crt::dataFolder()) + ": " + reason);
  return DATA_FOLDER_UNUSABLE;
}

// Empty when `path` names a regular file that can be read; else why not. Never waits
// on a FIFO.
std::string whyUnreadable(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "cannot open " + escapedUtf8(path) + ": " + std::strerror(errno);
  struct stat status {};
  bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  close(fd);
  return regular ? "" : escapedUtf8(path) + " is not a regular file";
}

// Lives as long as the process: the contact store reads it whenever it is opened.
std::unique_ptr<ContactSource> contactSource;

void setUpPlatform(const Options& options) {
  contactSource = chooseContactSource(options.contactsPath, crt::dataFolder());
  installContactSource(contactSource.get());
  setMessagePoster([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return PostMessageW(window, message, wParam, lParam);
  });
}

std::string describeTrayChange(const TrayChange& change) {
  static constexpr const char* operations[] = {"NIM_ADD", "NIM_MODIFY", "NIM_DELETE"};
  return std::string("tray ") + operations[change.operation % 3] + " icon " + std::to_string(change.iconResourceId);
}

struct RunResult {
  int exitCode = 0;
  bool refusedLines = false;
};

// The record lives exactly as long as the program runs: its teardown saves the lists.
RunResult runProgram(HINSTANCE resources, int script, PhoneBackEnd& phone, Transcript& transcript) {
  RunReports reports(transcript);
  AppState state;
  app = &state;
  TerminationSignals closeOnSignal;
  setTrayListener([&transcript](const TrayChange& change) {
    transcript.write(timeGetTime(), describeTrayChange(change));
  });
  ScriptRunner runner(script, phone, transcript);
  int exitCode = WinMain(resources, nullptr, nullptr, SW_SHOW);
  runner.stop();
  setTrayListener({});
  return {exitCode, runner.refusedLines()};
}

}  // namespace

int main(int argc, char** argv) {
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
  if (!options->headless) return fail("the screen is not available yet; run with --headless");

  int script = options->scriptPath.empty() ? STDIN_FILENO : open(options->scriptPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (script < 0) return fail("cannot open " + escapedUtf8(options->scriptPath) + ": " + std::strerror(errno));
  if (namesContactsFile(options->contactsPath) && !(error = whyUnreadable(options->contactsPath)).empty()) return fail(error);

  TerminationSignals::blockInAllThreads();
  if (!options->dataDir.empty()) crt::setDataFolder(options->dataDir);
  if (!crt::prepareDataFolder(&error)) return failToStart(error);
  crt::DataFolderLock lock;
  if (lock.state() == crt::DataFolderLock::State::failed) return failToStart(lock.whyNot());

  Transcript transcript(std::cout, timeGetTime());
  HINSTANCE resources = loadEmbeddedResources();
  // A process without the lock is a second instance, found window or not.
  bool heldElsewhere = lock.state() == crt::DataFolderLock::State::heldElsewhere;
  auto search = heldElsewhere ? runningInstanceSearch : std::chrono::milliseconds(0);
  if (handOverToRunningInstance(resources, search, transcript) || heldElsewhere) {
    transcript.write(timeGetTime(), "end 0");
    return 0;
  }

  setUpPlatform(*options);
  auto phone = choosePhone(*options, [&transcript](DWORD time, const std::string& event) { transcript.write(time, event); });
  RunResult result = runProgram(resources, script, *phone, transcript);
  app = nullptr;
  phone->stop();
  transcript.write(timeGetTime(), "end " + std::to_string(result.exitCode));
  return result.refusedLines ? LINES_REFUSED : result.exitCode;
}
