// The process: sets the platform up and runs the program on the simulated
// phone, hosted on a thread of its own.

#include "device/contacts/contact_source_choice.h"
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

#include <iostream>
#include <string>

namespace {

constexpr const char* USAGE = "usage: tervalo --headless [--data-dir DIR] [--script FILE] [--contacts FILE.vcf]\n";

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

// The program on its own thread, the script on this one; the program's end
// stops the script.
int runHeadless(int script, SimulatedPhone& phone, Transcript& transcript) {
  setTrayListener([&transcript](const TrayChange& change) {
    transcript.write(timeGetTime(), describeTrayChange(change));
  });
  ScriptRunner runner(script, phone, transcript);
  int exitCode = 0;
  {
    TerminationSignals closeOnSignal;
    ProgramHost host([&runner](int) { runner.stop(); });
    runner.run();
    exitCode = host.wait();
  }
  setTrayListener({});
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = parseOptions(argc, argv, error);
  if (!options) return fail(error);
  if (!options->headless) return fail("the screen is not available yet; run with --headless");

  int script = options->scriptPath.empty() ? STDIN_FILENO : open(options->scriptPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (script < 0) return fail("cannot open " + options->scriptPath);

  TerminationSignals::blockInAllThreads();
  setUpPlatform(*options);
  Transcript transcript(std::cout, timeGetTime());
  SimulatedPhone phone([&transcript](DWORD time, const std::string& event) { transcript.write(time, event); });

  int exitCode = runHeadless(script, phone, transcript);
  phone.stop();
  transcript.write(timeGetTime(), "end " + std::to_string(exitCode));
  return exitCode;
}
