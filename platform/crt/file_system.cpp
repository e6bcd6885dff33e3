/*
 * Carries out the run time's file operations with POSIX calls and keeps the pointer to the file
 * system in force. That pointer starts at the one static object here, and installFileSystem swaps
 * it for another. Callers learn of a failed open, read or write from the return value and then
 * take the reason from errno, so nothing may disturb errno in between.
 */
#include "platform/crt/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>

namespace crt {
namespace {

int openFlags(OpenFor use) {
  switch (use) {
    case OpenFor::reading: return O_RDONLY;
    case OpenFor::update: return O_RDWR | O_APPEND;
    case OpenFor::writing: return O_WRONLY;
    case OpenFor::newFile: return O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    case OpenFor::folder: return O_RDONLY | O_DIRECTORY;
    case OpenFor::lockFile: return O_RDWR | O_CREAT | O_NOFOLLOW;
    case OpenFor::lockFileReadOnly: return O_RDONLY | O_NOFOLLOW;
  }
  return O_RDONLY;
}

// A FIFO, socket or device matches none of the tests and stays FileKind::other.
FileStatus statusFrom(const struct stat& info) {
  FileStatus status;
  if (S_ISREG(info.st_mode))
    status.kind = FileKind::regular;
  else if (S_ISDIR(info.st_mode))
    status.kind = FileKind::folder;
  else if (S_ISLNK(info.st_mode))
    status.kind = FileKind::link;
  status.size = static_cast<std::uint64_t>(info.st_size);
  status.owner = info.st_uid;
  // Drops the file type and keeps the sticky bit: 041777 becomes 01777.
  status.mode = info.st_mode & 07777;
  return status;
}

class SystemFileSystem : public FileSystem {
public:
  // The mode counts only for uses with O_CREAT, and the umask can still narrow it. A link as the
  // last name is followed unless the use itself has O_NOFOLLOW.
  int open(const std::string& path, OpenFor use) override {
    // The lists are personal data: files we create are for the user alone.
    return ::open(path.c_str(), openFlags(use) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, S_IRUSR | S_IWUSR);
  }
  // O_NOFOLLOW for every use: a name that became a link after statusAt looked at it makes the open
  // fail.
  int openAt(int folder, const std::string& name, OpenFor use) override {
    return ::openat(folder, name.c_str(), openFlags(use) | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY,
                    S_IRUSR | S_IWUSR);
  }
  long read(int fd, char* buffer, std::size_t size) override {
    ssize_t got;
    // A signal before any byte arrived is no error, so the call is repeated; a short count goes
    // back to the caller as it is.
    do got = ::read(fd, buffer, size);
    while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
  }
  long write(int fd, const char* data, std::size_t size) override {
    ssize_t put;
    do put = ::write(fd, data, size);
    while (put < 0 && errno == EINTR);
    return static_cast<long>(put);
  }
  bool sync(int fd) override { return ::fsync(fd) == 0; }
  // Not repeated on EINTR: Linux has freed the descriptor by then, and a second close could hit
  // one just opened elsewhere.
  bool close(int fd) override { return ::close(fd) == 0; }
  bool renameAt(int folder, const std::string& from, const std::string& to) override {
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0;
  }
  bool removeAt(int folder, const std::string& name) override { return ::unlinkat(folder, name.c_str(), 0) == 0; }
  bool mkdir(const std::string& path, unsigned mode) override {
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return true;
    if (errno != EEXIST) return false;
    struct stat info {};
    // stat follows links, so a link to a folder passes as a folder. The mode of an existing folder
    // stays as it was.
    if (::stat(path.c_str(), &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) return true;
    // The successful stat leaves no reason of its own, so a plain file in the way is reported as
    // ENOTDIR.
    errno = ENOTDIR;
    return false;
  }
  std::optional<FileStatus> statusAt(int folder, const std::string& name) override {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return statusFrom(info);
  }
  std::optional<FileStatus> statusOf(int fd) override {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    return statusFrom(info);
  }
  std::optional<std::string> readLinkAt(int folder, const std::string& name) override {
    char target[PATH_MAX];
    ssize_t length = ::readlinkat(folder, name.c_str(), target, sizeof target);
    if (length < 0) return std::nullopt;
    // readlinkat cuts a long target without saying so; a full buffer may be a cut one and is
    // refused.
    if (static_cast<std::size_t>(length) == sizeof target) {
      errno = ENAMETOOLONG;
      return std::nullopt;
    }
    return std::string(target, static_cast<std::size_t>(length));
  }
  bool lock(int fd) override {
    int result;
    // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK, which DataFolderLock
    // tells from other errors.
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
  }
  std::vector<std::string> listAt(int folder) override {
    std::vector<std::string> names;
    // Opens the folder anew because closedir closes the descriptor it was given; the caller's
    // stays open and its reading position untouched.
    int own = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) return names;
    DIR* entries = ::fdopendir(own);
    if (!entries) {
      ::close(own);
      return names;
    }
    while (const dirent* entry = ::readdir(entries)) names.emplace_back(entry->d_name);
    ::closedir(entries);
    // The names include "." and "..", as readdir gives them.
    return names;
  }
};

SystemFileSystem systemOne;
FileSystem* installed = &systemOne;

}  // namespace

FileSystem& systemFileSystem() { return systemOne; }

FileSystem& currentFileSystem() { return *installed; }

FileSystem* installFileSystem(FileSystem* fileSystem) {
  FileSystem* previous = installed;
  installed = fileSystem ? fileSystem : &systemOne;
  // The machine's own is returned as nullptr, so handing the result back to this function restores
  // what was in force before.
  return previous == &systemOne ? nullptr : previous;
}

}  // namespace crt
