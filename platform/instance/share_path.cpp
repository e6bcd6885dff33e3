/*
 * Derives a socket path from a hash of class and title, so separate processes reach the same path
 * without exchanging anything.
 */
#include "platform/instance/runtime_folder.h"

#include <sys/un.h>

#include <cstdint>
#include <cstdio>

namespace {

// FNV-1a over the code units, with a separator no class name contains.
std::uint64_t nameHash(const std::u16string& classKey, const std::u16string& title) {
  std::uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](char16_t unit) {
    // Low byte first, whatever the host's byte order.
    for (int shift : {0, 8}) {
      hash ^= static_cast<std::uint8_t>(unit >> shift);
      hash *= 1099511628211ull;
    }
  };
  for (char16_t unit : classKey) mix(unit);
  // Without this unit, "ab" with "c" would hash the same as "a" with "bc".
  mix(0);
  for (char16_t unit : title) mix(unit);
  return hash;
}

}  // namespace

std::optional<std::string> sharePath(const std::string& folder, const std::u16string& classKey,
                                     const std::u16string& title) {
  char name[32];
  std::snprintf(name, sizeof name, "/w%016llx", static_cast<unsigned long long>(nameHash(classKey, title)));
  std::string path = folder + name;
  // The name adds 18 characters, and one byte must stay free for the terminator: with a 108-byte
  // sun_path the folder may have up to 89.
  if (path.size() >= sizeof(sockaddr_un{}.sun_path)) return std::nullopt;
  return path;
}
