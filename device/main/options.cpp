/*
 * Walks the arguments once from left to right, filling an Options that starts at its defaults. The
 * first unknown option, missing value or unknown phone kind ends the walk with a message and no
 * result. A repeated option that takes a value overwrites the earlier one.
 */
#include "device/main/options.h"

#include <string_view>

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    auto value = [&](std::string& into) {
      // Whatever comes next counts as the value, even if it looks like an option: `--modem --show`
      // sets modemId to "--show" and leaves show false.
      if (i + 1 >= argc) {
        error = std::string(argument) + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (argument == "--help")
      options.help = true;
    else if (argument == "--headless")
      options.headless = true;
    else if (argument == "--show")
      options.show = true;
    else if (argument == "--version")
      options.version = true;
    else if (argument == "--phone") {
      std::string kind;
      if (!value(kind)) return std::nullopt;
      if (kind == "simulated")
        options.phone = PhoneKind::Simulated;
      else if (kind == "modem")
        options.phone = PhoneKind::Modem;
      else if (kind == "calls")
        options.phone = PhoneKind::Calls;
      else {
        error = "--phone takes simulated, modem or calls, not " + kind;
        return std::nullopt;
      }
    } else if (argument == "--modem") {
      if (!value(options.modemId)) return std::nullopt;
    } else if (argument == "--data-dir") {
      if (!value(options.dataDir)) return std::nullopt;
    } else if (argument == "--script") {
      if (!value(options.scriptPath)) return std::nullopt;
      // "./none" names a file of that name.
      options.noScript = options.scriptPath == "none";
      // Left as "none", the path would be opened as a file by main, which tests scriptPath for
      // emptiness.
      if (options.noScript) options.scriptPath.clear();
    } else if (argument == "--contacts") {
      if (!value(options.contactsPath)) return std::nullopt;
    } else {
      error = "unknown option: " + std::string(argument);
      return std::nullopt;
    }
  }
  return options;
}
