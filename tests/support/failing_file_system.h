#pragma once
// A file system for tests: the machine's own, except for the operations told to fail,
// which fail as the machine's would: opens with EACCES, reads with EIO, writes with
// ENOSPC (a full disk), syncs with EIO, renames with EROFS.

#include "platform/crt/file_system.h"

#include <string>

namespace crt {

class FailingFileSystem : public FileSystem {
public:
  // Opens of paths (or of names in a folder) containing this text fail (empty: none do).
  std::string failOpensOf;
  // Reads fail once this many bytes have been read through this file system (-1: never).
  long failReadsAfter = -1;
  // Writes fail once this many bytes have been written through this file system (-1: never).
  long failWritesAfter = -1;
  bool failSync = false;
  bool failRename = false;

  int open(const std::string& path, OpenFor use) override;
  int openAt(int folder, const std::string& name, OpenFor use) override;
  long read(int fd, char* buffer, std::size_t size) override;
  long write(int fd, const char* data, std::size_t size) override;
  bool sync(int fd) override;
  bool close(int fd) override;
  bool renameAt(int folder, const std::string& from, const std::string& to) override;
  bool removeAt(int folder, const std::string& name) override;
  bool mkdir(const std::string& path, unsigned mode) override;
  std::optional<FileStatus> statusAt(int folder, const std::string& name) override;
  std::optional<FileStatus> statusOf(int fd) override;
  std::optional<std::string> readLinkAt(int folder, const std::string& name) override;
  bool lock(int fd) override;
  std::vector<std::string> listAt(int folder) override;

private:
  bool failsOpenOf(const std::string& path) const;

  long bytesRead_ = 0;
  long bytesWritten_ = 0;
};

}  // namespace crt
