#include "tests/support/failing_file_system.h"

#include <algorithm>
#include <cerrno>

namespace crt {
namespace {

// How many of `wanted` bytes may pass before the limit; -1 when none may.
long allowance(long limit, long done, std::size_t wanted) {
  if (limit < 0) return static_cast<long>(wanted);
  if (done >= limit) return -1;
  return std::min(static_cast<long>(wanted), limit - done);
}

}  // namespace

int FailingFileSystem::open(const std::string& path, OpenFor use) {
  if (!failOpensOf.empty() && path.find(failOpensOf) != std::string::npos) {
    errno = EACCES;
    return -1;
  }
  return systemFileSystem().open(path, use);
}

long FailingFileSystem::read(int fd, char* buffer, std::size_t size) {
  long allowed = allowance(failReadsAfter, bytesRead_, size);
  if (allowed < 0) {
    errno = EIO;
    return -1;
  }
  long got = systemFileSystem().read(fd, buffer, static_cast<std::size_t>(allowed));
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

bool FailingFileSystem::rename(const std::string& from, const std::string& to) {
  if (!failRename) return systemFileSystem().rename(from, to);
  errno = EROFS;
  return false;
}

bool FailingFileSystem::remove(const std::string& path) { return systemFileSystem().remove(path); }

bool FailingFileSystem::mkdir(const std::string& path, unsigned mode) {
  return systemFileSystem().mkdir(path, mode);
}

std::optional<FileStatus> FailingFileSystem::status(const std::string& path, bool followLinks) {
  return systemFileSystem().status(path, followLinks);
}

std::optional<FileStatus> FailingFileSystem::statusOf(int fd) { return systemFileSystem().statusOf(fd); }

std::optional<std::string> FailingFileSystem::resolve(const std::string& path) {
  return systemFileSystem().resolve(path);
}

bool FailingFileSystem::lock(int fd) { return systemFileSystem().lock(fd); }

std::vector<std::string> FailingFileSystem::list(const std::string& folder) {
  return systemFileSystem().list(folder);
}

}  // namespace crt
