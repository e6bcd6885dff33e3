/*
 * Passes file operations on to the system's file system, with chosen ones made to fail. Reads and
 * writes each have a running byte count across all descriptors, and allowance() cuts a request
 * short at the limit before later ones fail. Only bytes really moved are counted.
 */
#include "tests/support/failing_file_system.h"

#include <algorithm>

namespace crt {
namespace {

// How many of `wanted` bytes may pass before the limit; -1 when none may.
long allowance(long limit, long done, std::size_t wanted) {
  if (limit < 0) return static_cast<long>(wanted);
  // With a limit of 10 and 7 bytes done, a request for 8 gets min(8, 3) = 3; the next finds 10
  // done and fails. A limit of 0 fails the first request.
  if (done >= limit) return -1;
  return std::min(static_cast<long>(wanted), limit - done);
}

}  // namespace

int FailingFileSystem::open(const std::string& path, OpenFor use) {
  if (!failOpensOf.empty() && path.find(failOpensOf) != std::string::npos) return -1;
  return systemFileSystem().open(path, use);
}

long FailingFileSystem::read(int fd, char* buffer, std::size_t size) {
  long allowed = allowance(failReadsAfter, bytesRead_, size);
  if (allowed < 0) return -1;
  long got = systemFileSystem().read(fd, buffer, static_cast<std::size_t>(allowed));
  if (got > 0) bytesRead_ += got;
  return got;
}

long FailingFileSystem::write(int fd, const char* data, std::size_t size) {
  long allowed = allowance(failWritesAfter, bytesWritten_, size);
  if (allowed < 0) return -1;
  long put = systemFileSystem().write(fd, data, static_cast<std::size_t>(allowed));
  if (put > 0) bytesWritten_ += put;
  return put;
}

bool FailingFileSystem::sync(int fd) { return !failSync && systemFileSystem().sync(fd); }

bool FailingFileSystem::close(int fd) { return systemFileSystem().close(fd); }

bool FailingFileSystem::rename(const std::string& from, const std::string& to) {
  return !failRename && systemFileSystem().rename(from, to);
}

bool FailingFileSystem::remove(const std::string& path) { return systemFileSystem().remove(path); }

bool FailingFileSystem::mkdir(const std::string& path, unsigned mode) {
  return systemFileSystem().mkdir(path, mode);
}

}  // namespace crt
