#pragma once
// The process's command line.

#include <optional>
#include <string>

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;  // print the version and end
  std::string dataDir;     // empty: the folder the environment names
  std::string scriptPath;  // empty: standard input
  std::string contactsPath;  // a vCard file, "eds" or "none"; empty: the default order (chooseContactSource)
};

// Empty, with a message in `error`, when the command line can't be understood.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
