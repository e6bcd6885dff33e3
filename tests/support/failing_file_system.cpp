/*
 * Hands each operation to systemFileSystem() unless the test asked for it to fail; a failing one
 * sets errno and returns the failure value without reaching the real system. Reads and writes are
 * metered instead: allowance() compares the running byte count with the limit and shortens the
 * request, and the count then grows by what the system really moved. All descriptors share the two
 * counts, so a limit covers the whole run of the object, not one file.
 */
#include "tests/support/failing_file_system.h"

#include <algorithm>
#include <cerrno>

namespace crt {
namespace {

// How many of `wanted` bytes may pass before the limit; -1 when none may.
long allowance(long limit, long done, std::size_t wanted) {
  // With limit 10 and 8 bytes done, a request for 5 is cut to 2; the next one finds 10 done and
  // gets -1. A limit of 0 fails the very first request.
  if (limit < 0) return static_cast<long>(wanted);
  if (done >= limit) return -1;
  return std::min(static_cast<long>(wanted), limit - done);
}

}  // namespace

bool FailingFileSystem::failsOpenOf(const std::string& path) const {
  // The empty text needs its own check, since find() would match it in every path.
  if (failOpensOf.empty() || path.find(failOpensOf) == std::string::npos) return false;
  errno = EACCES;
  return true;
}

int FailingFileSystem::open(const std::string& path, OpenFor use) {
  return failsOpenOf(path) ? -1 : systemFileSystem().open(path, use);
}

int FailingFileSystem::openAt(int folder, const std::string& name, OpenFor use) {
  return failsOpenOf(name) ? -1 : systemFileSystem().openAt(folder, name, use);
}

long FailingFileSystem::read(int fd, char* buffer, std::size_t size) {
  long allowed = allowance(failReadsAfter, bytesRead_, size);
  if (allowed < 0) {
    errno = EIO;
    return -1;
  }
  long got = systemFileSystem().read(fd, buffer, static_cast<std::size_t>(allowed));
  // Errors and end of file leave the count as it was.
  if (got > 0) bytesRead_ += got;
  return got;
}

long FailingFileSystem::write(int fd, const char* data, std::size_t size) {
  long allowed = allowance(failWritesAfter, bytesWritten_, size);
  if (allowed < 0) {
    errno = ENOSPC;
    return -1;
  }
  long put = systemFileSystem().write(fd, data, static_cast<std::size_t>(allowed));
  if (put > 0) bytesWritten_ += put;
  return put;
}

bool FailingFileSystem::sync(int fd) {
  if (!failSync) return systemFileSystem().sync(fd);
  errno = EIO;
  return false;
}

bool FailingFileSystem::close(int fd) { return systemFileSystem().close(fd); }

bool FailingFileSystem::renameAt(int folder, const std::string& from, const std::string& to) {
  if (!failRename) return systemFileSystem().renameAt(folder, from, to);
  errno = EROFS;
  return false;
}

bool FailingFileSystem::removeAt(int folder, const std::string& name) {
  return systemFileSystem().removeAt(folder, name);
}

bool FailingFileSystem::mkdir(const std::string& path, unsigned mode) { return systemFileSystem().mkdir(path, mode); }

std::optional<FileStatus> FailingFileSystem::statusAt(int folder, const std::string& name) {
  return systemFileSystem().statusAt(folder, name);
}

std::optional<FileStatus> FailingFileSystem::statusOf(int fd) { return systemFileSystem().statusOf(fd); }

std::optional<std::string> FailingFileSystem::readLinkAt(int folder, const std::string& name) {
  return systemFileSystem().readLinkAt(folder, name);
}

bool FailingFileSystem::lock(int fd) { return systemFileSystem().lock(fd); }

std::vector<std::string> FailingFileSystem::listAt(int folder) { return systemFileSystem().listAt(folder); }

}  // namespace crt
