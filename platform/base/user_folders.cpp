/*
 * Picks the program's folder from the environment, where a variable set but empty counts as unset.
 */
#include "platform/base/user_folders.h"

#include <cstdlib>

std::optional<std::string> userFolder(const char* xdgVariable, const char* underHome) {
  if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return std::string(xdg) + "/tervalo";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/" + underHome + "/tervalo";
  return std::nullopt;
}
