#pragma once
// Every file operation the run time makes goes through the installed FileSystem,
// so that a test can make an open, a read or a write fail.

#include <cstddef>
#include <string>

namespace crt {

enum class OpenFor {
  reading,   // an existing file, read only
  update,    // read from the start, writes appended; created empty (mode 0600) if missing
  writing,   // write only, created empty (mode 0600) if missing, never truncated
  newFile,   // write only; fails if the file exists; created with mode 0600
  folder,    // an existing folder, only to sync it
};

class FileSystem {
public:
  virtual ~FileSystem() = default;
  // A descriptor, or -1.
  virtual int open(const std::string& path, OpenFor use) = 0;
  // Bytes read, 0 at the end, -1 on error.
  virtual long read(int fd, char* buffer, std::size_t size) = 0;
  // Bytes written (possibly fewer than asked), -1 on error.
  virtual long write(int fd, const char* data, std::size_t size) = 0;
  virtual bool sync(int fd) = 0;
  virtual bool close(int fd) = 0;
  // Replaces `to` by `from` in one step.
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool remove(const std::string& path) = 0;
  // True when the folder was made or already is one.
  virtual bool mkdir(const std::string& path, unsigned mode) = 0;
};

// The machine's own file system.
FileSystem& systemFileSystem();
// The file system in force; the machine's own until a test installs another.
FileSystem& currentFileSystem();
// Installs `fileSystem` (not owned) and returns the one it replaces; nullptr restores the machine's.
FileSystem* installFileSystem(FileSystem* fileSystem);

}  // namespace crt
