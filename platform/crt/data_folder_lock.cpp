#include "platform/crt/data_folder_lock.h"

#include "platform/crt/data_folder.h"
#include "platform/crt/file_system.h"

#include <cerrno>
#include <cstring>

namespace crt {

DataFolderLock::DataFolderLock() {
  FileSystem& files = currentFileSystem();
  std::string path = resolveDataPath(lockFileName);
  fd_ = files.open(path, OpenFor::lockFile);
  // A lock is taken as well on a file that can only be read (one made read-only, a
  // read-only file system): it need not be written.
  if (fd_ < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
    fd_ = files.open(path, OpenFor::lockFileReadOnly);
  if (fd_ < 0) {
    whyNot_ = std::string(lockFileName) + ": cannot open it: " + std::strerror(errno);
    return;
  }
  if (files.lock(fd_)) {
    state_ = State::held;
    return;
  }
  if (errno == EWOULDBLOCK) {
    state_ = State::heldElsewhere;
  } else {
    whyNot_ = std::string(lockFileName) + ": cannot lock it: " + std::strerror(errno);
  }
  files.close(fd_);
  fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) currentFileSystem().close(fd_);
}

}  // namespace crt
