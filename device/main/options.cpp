#include "device/main/options.h"

#include <string_view>

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = std::string(argument) + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (argument == "--headless")
      options.headless = true;
    else if (argument == "--help")
      options.help = true;
    else if (argument == "--data-dir") {
      if (!value(options.dataDir)) return std::nullopt;
    } else if (argument == "--script") {
      if (!value(options.scriptPath)) return std::nullopt;
    } else if (argument == "--contacts") {
      if (!value(options.contactsPath)) return std::nullopt;
    } else {
      error = "unknown option: " + std::string(argument);
      return std::nullopt;
    }
  }
  return options;
}
