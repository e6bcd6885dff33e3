#pragma once
// The process's command line.

#include <optional>
#include <string>

enum class PhoneKind { Simulated, Modem, Calls };

struct Options {
  bool help = false;
  bool headless = false;  // else the emulator window
  bool show = false;      // the start shows the main window instead of leaving it minimised
  bool version = false;   // print the version and end
  PhoneKind phone = PhoneKind::Simulated;
  std::string modemId;       // index or object path; empty: the first modem with voice calls
  std::string dataDir;       // empty: the folder the environment names
  std::string scriptPath;    // empty: standard input (headless) or none (the window)
  bool noScript = false;     // --script none: the program runs until a close request
  std::string contactsPath;  // a vCard file, "eds" or "none"; empty: the default order (chooseContactSource)
};

// Empty, with a message in `error`, when the command line can't be understood.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
