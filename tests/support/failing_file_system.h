#pragma once
// A file system for tests: the machine's own, except for the operations told to fail.

#include "platform/crt/file_system.h"

#include <string>

namespace crt {

class FailingFileSystem : public FileSystem {
public:
  // Opens of paths containing this text fail (empty: none do).
  std::string failOpensOf;
  // Reads fail once this many bytes have been read through this file system (-1: never).
  long failReadsAfter = -1;
  // Writes fail once this many bytes have been written through this file system (-1: never).
  long failWritesAfter = -1;
  bool failSync = false;
  bool failRename = false;

  int open(const std::string& path, OpenFor use) override;
  long read(int fd, char* buffer, std::size_t size) override;
  long write(int fd, const char* data, std::size_t size) override;
  bool sync(int fd) override;
  bool close(int fd) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& path) override;
  bool mkdir(const std::string& path, unsigned mode) override;

private:
  long bytesRead_ = 0;
  long bytesWritten_ = 0;
};

}  // namespace crt
