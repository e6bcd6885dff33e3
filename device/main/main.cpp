// The process: sets the platform up and runs the program on the simulated
// phone, hosted on a thread of its own.

#include "device/contacts/contact_source_choice.h"
#include "device/emulator/emulator_run.h"
#include "device/emulator/screen_shot.h"
#include "device/headless/script_runner.h"
#include "device/headless/transcript.h"
#include "device/host/program_host.h"
#include "device/main/options.h"
#include "device/main/termination_signals.h"
#include "device/phone/simulated_phone.h"
#include "platform/base/clock.h"
#include "platform/contacts/contact_source.h"
#include "platform/crt/data_folder.h"
#include "platform/phone/message_poster.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr const char* USAGE =
    "usage: tervalo [--headless] [--data-dir DIR] [--script FILE] [--contacts FILE.vcf]\n"
    "  Opens the emulator window: the phone's screen and keys, and a panel to ring calls in.\n"
    "  --headless      runs without a screen, printing a transcript; the script comes from\n"
    "                  FILE or standard input\n"
    "  --data-dir DIR  the folder of the lists\n"
    "  --script FILE   a script to play (in the window: on screen, at its own pace)\n"
    "  --contacts FILE the contacts, a vCard file\n"
    "  --help          this text\n";

int fail(const std::string& message) {
  std::cerr << "tervalo: " << message << '\n' << USAGE;
  return 2;
}

// Lives as long as the process: the contact store reads it whenever it is opened.
std::unique_ptr<ContactSource> contactSource;

void setUpPlatform(const Options& options) {
  if (!options.dataDir.empty()) crt::setDataFolder(options.dataDir);
  crt::prepareDataFolder();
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

// Qt's own choice of platform counts too (offscreen, say).
bool displayAvailable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

// The program on its own thread, the script on this one; the program's end
// stops the script.
int runHeadless(int script, Transcript& transcript) {
  SimulatedPhone phone([&transcript](DWORD time, const std::string& event) { transcript.write(time, event); });
  ScreenShots shots;
  ScriptRunner runner(script, phone, transcript, ScriptRunner::AtEnd::Close,
                      [&shots](const ScreenSnapshot* latest, const std::string& file) {
                        return latest ? shots.save(*latest, file) : "nothing shown yet";
                      });
  int exitCode = 0;
  {
    TerminationSignals closeOnSignal;
    ProgramHost host([&runner](int) { runner.stop(); });
    runner.run();
    exitCode = host.wait();
  }
  phone.stop();
  return exitCode;
}

int runInWindow(int script, Transcript& transcript) {
  TerminationSignals closeOnSignal;
  return runEmulator(script, crt::dataFolder(), transcript);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = parseOptions(argc, argv, error);
  if (!options) return fail(error);
  if (options->help) {
    std::cout << USAGE;
    return 0;
  }
  if (!options->headless && !displayAvailable()) {
    std::cerr << "tervalo: no display to open the window on; run with --headless\n";
    return 2;
  }

  // Headless, the script comes from standard input when no file is named; the window needs none.
  int script = !options->scriptPath.empty() ? open(options->scriptPath.c_str(), O_RDONLY | O_CLOEXEC)
               : options->headless          ? STDIN_FILENO
                                            : -1;
  if (script < 0 && !options->scriptPath.empty()) return fail("cannot open " + options->scriptPath);

  TerminationSignals::blockInAllThreads();
  setUpPlatform(*options);
  Transcript transcript(std::cout, timeGetTime());
  setTrayListener([&transcript](const TrayChange& change) {
    transcript.write(timeGetTime(), describeTrayChange(change));
  });
  int exitCode = options->headless ? runHeadless(script, transcript) : runInWindow(script, transcript);
  setTrayListener({});
  transcript.write(timeGetTime(), "end " + std::to_string(exitCode));
  return exitCode;
}
