#pragma once

#include <cstddef>
#include <optional>
#include <string>

// "$<xdgVariable>/tervalo", else "$HOME/<underHome>/tervalo"; none when neither is set.
std::optional<std::string> userFolder(const char* xdgVariable, const char* underHome);

// Calls make(folder) for each folder above `path`, outermost first, so that `path` can be made.
template <class Make>
void forEachFolderAbove(const std::string& path, Make make) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    make(path.substr(0, slash));
}
