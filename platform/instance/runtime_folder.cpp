#include "platform/instance/runtime_folder.h"

#include "platform/base/user_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::optional<std::string> usualFolder() {
  if (const char* override = std::getenv("TERVALO_RUNTIME_DIR")) {
    if (!*override) return std::nullopt;
    return std::string(override);
  }
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    return std::string(runtime) + "/tervalo";
  return "/tmp/tervalo-" + std::to_string(geteuid());
}

std::string failed(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Empty when `path` is a folder of ours with mode 0700, made so if missing; else why not.
std::string problemWith(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return failed("it cannot be made");
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return failed("it cannot be looked at");
  if (S_ISLNK(status.st_mode)) return "it is a link";
  if (!S_ISDIR(status.st_mode)) return "it is not a folder";
  if (status.st_uid != geteuid()) return "it belongs to another user";
  if ((status.st_mode & 07777) != 0700) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
    return std::string("its mode is ") + mode + ", not 0700";
  }
  return "";
}

}  // namespace

SharedWindowFolder chooseSharedWindowFolder() {
  std::optional<std::string> usual = usualFolder();
  if (!usual) return {};
  std::string problem = problemWith(*usual);
  if (problem.empty()) return {usual, ""};
  std::string note = "warning: the runtime folder " + *usual + " is not used (" + problem + ")";
  const std::string unmet = ": a start on another data folder will not find this one";
  std::optional<std::string> standIn = userFolder("XDG_CACHE_HOME", ".cache");
  if (!standIn) return {std::nullopt, note + ", and there is no cache folder to use instead" + unmet};
  forEachFolderAbove(*standIn, [](const std::string& folder) { mkdir(folder.c_str(), 0700); });
  std::string standInProblem = problemWith(*standIn);
  if (standInProblem.empty()) return {standIn, note + "; " + *standIn + " instead"};
  return {std::nullopt, note + ", nor is " + *standIn + " (" + standInProblem + ")" + unmet};
}

std::optional<std::string> sharedWindowFolder() { return chooseSharedWindowFolder().path; }
