/*
 * Carries out the run time's file operations with POSIX calls, and holds the pointer that decides
 * which FileSystem gets them. Callers reach the one in force through currentFileSystem, so
 * installing another redirects their next call. Failed operations mostly come back as -1, false or
 * nullopt with errno as the system call left it; list gives an empty result instead.
 */
#include "platform/crt/file_system.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crt {
namespace {

int openFlags(OpenFor use) {
  switch (use) {
    case OpenFor::reading: return O_RDONLY;
    // O_APPEND moves each write to the end, however far reading has got.
    case OpenFor::update: return O_RDWR | O_APPEND;
    case OpenFor::writing: return O_WRONLY;
    case OpenFor::newFile: return O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    case OpenFor::folder: return O_RDONLY | O_DIRECTORY;
    case OpenFor::lockFile: return O_RDWR | O_CREAT | O_NOFOLLOW;
  }
  return O_RDONLY;
}

// A FIFO, device or socket keeps the default kind, other. Only a status taken without following
// links can give FileKind::link.
FileStatus statusFrom(const struct stat& info) {
  FileStatus status;
  if (S_ISREG(info.st_mode)) status.kind = FileKind::regular;
  else if (S_ISDIR(info.st_mode)) status.kind = FileKind::folder;
  else if (S_ISLNK(info.st_mode)) status.kind = FileKind::link;
  status.size = static_cast<std::uint64_t>(info.st_size);
  return status;
}

class SystemFileSystem : public FileSystem {
public:
  int open(const std::string& path, OpenFor use) override {
    // The lists are personal data: files we create are for the user alone.
    return ::open(path.c_str(), openFlags(use) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, S_IRUSR | S_IWUSR);
  }
  long read(int fd, char* buffer, std::size_t size) override {
    ssize_t got;
    // EINTR means a signal came before any byte was moved, so the call is repeated; otherwise a
    // signal would pass for a read error.
    do got = ::read(fd, buffer, size); while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
  }
  long write(int fd, const char* data, std::size_t size) override {
    ssize_t put;
    // Only an interrupted call is repeated. A short count goes back as it is, and the caller must
    // write the rest.
    do put = ::write(fd, data, size); while (put < 0 && errno == EINTR);
    return static_cast<long>(put);
  }
  bool sync(int fd) override { return ::fsync(fd) == 0; }
  // Not repeated after EINTR: on Linux the descriptor is already gone by then, and a second close
  // could hit a file opened meanwhile.
  bool close(int fd) override { return ::close(fd) == 0; }
  bool rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }
  bool remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
  bool mkdir(const std::string& path, unsigned mode) override {
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return true;
    // EEXIST says only that the name is taken. The stat that follows goes through links, so a link
    // to a folder counts as a folder.
    if (errno != EEXIST) return false;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) return true;
    // The successful stat gave no reason of its own, so one is set here; a file in the way then
    // reads as "Not a directory".
    errno = ENOTDIR;
    return false;
  }
  std::optional<FileStatus> status(const std::string& path, bool followLinks) override {
    struct stat info {};
    if ((followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0) return std::nullopt;
    return statusFrom(info);
  }
  std::optional<FileStatus> statusOf(int fd) override {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return std::nullopt;
    return statusFrom(info);
  }
  std::optional<std::string> resolve(const std::string& path) override {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) return std::nullopt;
    return std::string(resolved);
  }
  bool lock(int fd) override {
    int result;
    // With LOCK_NB a lock held elsewhere fails at once with EWOULDBLOCK. The lock belongs to this
    // opening of the file, so a second open in the same process is refused as well.
    do result = ::flock(fd, LOCK_EX | LOCK_NB); while (result != 0 && errno == EINTR);
    return result == 0;
  }
  // The names come in no particular order, with "." and ".." among them.
  std::vector<std::string> list(const std::string& folder) override {
    std::vector<std::string> names;
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) return names;
    while (const dirent* entry = ::readdir(entries)) names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
  }
};

SystemFileSystem systemOne;
FileSystem* installed = &systemOne;

}  // namespace

FileSystem& systemFileSystem() { return systemOne; }

FileSystem& currentFileSystem() { return *installed; }

// The installed object is used through a bare pointer, so it must live until it is replaced.
FileSystem* installFileSystem(FileSystem* fileSystem) {
  FileSystem* previous = installed;
  installed = fileSystem ? fileSystem : &systemOne;
  // The machine's own is returned as nullptr, which restores it when passed back in; a caller can
  // hand back whatever it got.
  return previous == &systemOne ? nullptr : previous;
}

}  // namespace crt
