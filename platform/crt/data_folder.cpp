/*
 * Decides which folder relative paths resolve against, and creates it. A folder set explicitly
 * wins; otherwise the environment is read anew at each call. Preparing goes from the data folder
 * to the lists folder inside it and stops at the first failure.
 */
#include "platform/crt/data_folder.h"

#include "platform/base/user_folders.h"
#include "platform/crt/file_system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace crt {
namespace {

std::string chosenFolder;

std::string environmentFolder() {
  // A variable set to nothing counts as unset.
  if (const char* folder = std::getenv("TERVALO_DATA_DIR"); folder && *folder) return folder;
  return userFolder("XDG_DATA_HOME", ".local/share").value_or("tervalo");
}

// Makes `folder` and any missing folder above it.
bool makeFolders(const std::string& folder) {
  // Failures above are passed over, since the last mkdir fails anyway if a folder above it is
  // still missing.
  forEachFolderAbove(folder, [](const std::string& above) { currentFileSystem().mkdir(above, 0700); });
  return currentFileSystem().mkdir(folder, 0700);
}

// Needed after mkdir, which also succeeds for a folder that was already there, whatever its mode.
bool canOpen(const std::string& folder) {
  FileSystem& files = currentFileSystem();
  int fd = files.open(folder, OpenFor::folder);
  if (fd < 0) return false;
  files.close(fd);
  return true;
}

bool failed(std::string* whyNot, const std::string& what) {
  // Reads errno, so it must directly follow the call that failed.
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
