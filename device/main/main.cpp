// The process: sets the platform up, builds the program's record, runs the
// program on the chosen phone and tears the record down again.

#include "app/win_main.h"
#include "device/contacts/contact_source_choice.h"
#include "device/headless/script_runner.h"
#include "device/headless/transcript.h"
#include "device/main/options.h"
#include "device/main/termination_signals.h"
#include "device/main/phone_choice.h"
#include "platform/base/clock.h"
#include "platform/contacts/contact_source.h"
#include "platform/crt/data_folder.h"
#include "platform/phone/message_poster.h"
#include "platform/resources/resource_module.h"
#include "platform/shell/tray.h"
#include "platform/window/api.h"
#include "state/app_state.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <string>

namespace {

constexpr const char* USAGE =
    "usage: tervalo --headless [--data-dir DIR] [--script FILE] [--contacts FILE.vcf]\n"
    "               [--phone simulated|modem] [--modem ID]\n";

constexpr const char* PHONE_HELP =
    "  --phone simulated  calls come from the script (the default)\n"
    "  --phone modem      calls come from ModemManager on the system bus\n"
    "  --modem ID         the modem's index or object path (default: the first with voice calls)\n";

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

// The record lives exactly as long as the program runs: its teardown saves the lists.
int runProgram(int script, PhoneBackEnd& phone, Transcript& transcript) {
  AppState state;
  app = &state;
  TerminationSignals closeOnSignal;
  setTrayListener([&transcript](const TrayChange& change) {
    transcript.write(timeGetTime(), describeTrayChange(change));
  });
  ScriptRunner runner(script, phone, transcript);
  int exitCode = WinMain(loadEmbeddedResources(), nullptr, nullptr, SW_SHOW);
  runner.stop();
  setTrayListener({});
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = parseOptions(argc, argv, error);
  if (!options) return fail(error);
  if (options->help) {
    std::cout << USAGE << PHONE_HELP;
    return 0;
  }
  if (!options->headless) return fail("the screen is not available yet; run with --headless");

  int script = options->scriptPath.empty() ? STDIN_FILENO : open(options->scriptPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (script < 0) return fail("cannot open " + options->scriptPath);

  TerminationSignals::blockInAllThreads();
  setUpPlatform(*options);
  Transcript transcript(std::cout, timeGetTime());
  auto phone = choosePhone(*options, [&transcript](DWORD time, const std::string& event) { transcript.write(time, event); });

  int exitCode = runProgram(script, *phone, transcript);
  app = nullptr;
  phone->stop();
  transcript.write(timeGetTime(), "end " + std::to_string(exitCode));
  return exitCode;
}
