/*
 * Decides which folder relative paths land in, and makes that folder ready. A folder set
 * explicitly wins over the environment, and the choice is made anew at each call, so a change
 * counts from the next path resolved. prepareDataFolder makes and then opens each folder in turn,
 * stopping at the first failure.
 */
#include "platform/crt/data_folder.h"

#include "platform/crt/file_system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace crt {
namespace {

std::string chosenFolder;

std::string environmentFolder() {
  // A variable that is set but empty counts as unset, here and below.
  if (const char* folder = std::getenv("TERVALO_DATA_DIR"); folder && *folder) return folder;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/tervalo";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tervalo";
  // The last resort is relative, so it depends on the process's working directory.
  return "tervalo";
}

// Makes `folder` and any missing folder above it.
bool makeFolders(const std::string& folder) {
  // Starting at 1 skips the root's slash. For "/a/b/c" the loop makes "/a" and "/a/b", and the
  // last call makes the whole path. Results in the loop are ignored, since that last call tells
  // whether the folder is there.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
    currentFileSystem().mkdir(folder.substr(0, slash), 0700);
  }
  return currentFileSystem().mkdir(folder, 0700);
}

// mkdir also succeeds for a folder that already exists, even one this user may not read; opening
// it finds that out.
bool canOpen(const std::string& folder) {
  FileSystem& files = currentFileSystem();
  int fd = files.open(folder, OpenFor::folder);
  if (fd < 0) return false;
  files.close(fd);
  return true;
}

// Reads errno, so no other file operation may come between the failure and this call.
bool failed(std::string* whyNot, const std::string& what) {
  if (whyNot) *whyNot = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

std::string dataFolder() { return chosenFolder.empty() ? environmentFolder() : chosenFolder; }

void setDataFolder(const std::string& folder) { chosenFolder = folder; }

std::string resolveDataPath(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  return dataFolder() + "/" + path;
}

bool prepareDataFolder(std::string* whyNot) {
  const std::string lists = "Documents and Settings";
  if (!makeFolders(dataFolder())) return failed(whyNot, "cannot make it");
  if (!canOpen(dataFolder())) return failed(whyNot, "cannot open it");
  if (!currentFileSystem().mkdir(resolveDataPath(lists), 0700)) return failed(whyNot, lists + ": cannot make it");
  if (!canOpen(resolveDataPath(lists))) return failed(whyNot, lists + ": cannot open it");
  return true;
}

}  // namespace crt
