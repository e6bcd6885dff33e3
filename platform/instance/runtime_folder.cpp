/*
 * Picks one candidate folder from the environment, creates it if needed and returns it only after
 * checking its type, owner and mode.
 */
#include "platform/instance/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

std::optional<std::string> chosenFolder() {
  if (const char* override = std::getenv("TERVALO_RUNTIME_DIR")) {
    if (!*override) return std::nullopt;
    return std::string(override);
  }
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    return std::string(runtime) + "/tervalo";
  return "/tmp/tervalo-" + std::to_string(geteuid());
}

}  // namespace

bool isPrivateFolder(const std::string& path) {
  struct stat status {};
  // lstat does not follow a final link, so a link to a suitable directory still fails the S_ISDIR
  // test.
  if (lstat(path.c_str(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

std::optional<std::string> sharedWindowFolder() {
  auto folder = chosenFolder();
  if (!folder) return std::nullopt;
  // A folder that already exists may be anyone's, so the check below runs in that case too.
  if (mkdir(folder->c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
  if (!isPrivateFolder(*folder)) return std::nullopt;
  return folder;
}
