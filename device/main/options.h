#pragma once
// The process's command line.

#include <optional>
#include <string>

struct Options {
  bool headless = false;  // else the emulator window
  bool help = false;
  std::string dataDir;     // empty: the folder the environment names
  std::string scriptPath;  // empty: standard input
  std::string contactsPath;  // a vCard file; empty: contacts.vcf in the data folder, if any
};

// Empty, with a message in `error`, when the command line can't be understood.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
