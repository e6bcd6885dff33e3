#pragma once
// One writer per data folder: the process that holds the kernel lock on the folder's
// lock file is the only one that may read and write its list files. The kernel lets
// the lock go with the process, so a killed program leaves none behind.

#include <string>

namespace crt {

inline constexpr char lockFileName[] = "tervalo.lock";

class DataFolderLock {
public:
  enum class State { held, heldElsewhere, failed };

  // Tries once, without waiting, to take the lock of the data folder in force.
  DataFolderLock();
  // Lets the lock go.
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // When failed: what went wrong, e.g. "tervalo.lock: cannot open it: Permission denied".
  const std::string& whyNot() const { return whyNot_; }

private:
  int fd_ = -1;
  State state_ = State::failed;
  std::string whyNot_;
};

}  // namespace crt
