#pragma once
// Every file operation the run time makes goes through the installed FileSystem,
// so that a test can make an open, a read or a write fail. A failing operation
// leaves the reason in errno.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace crt {

// Every open is close-on-exec and never blocks (a FIFO or a device can't hold us up)
// and never makes a terminal ours.
enum class OpenFor {
  reading,           // an existing file, read only
  update,            // an existing file: read from the start, writes appended
  writing,           // an existing file, write only, never truncated
  newFile,           // write only; created with mode 0600, and fails if anything has the name, a link included
  folder,            // an existing folder, to look up names in it and to sync it
  lockFile,          // read and write, created with mode 0600 if missing; never through a link
  lockFileReadOnly,  // an existing lock file, read only; never through a link
};

enum class FileKind { regular, folder, link, other };

struct FileStatus {
  FileKind kind = FileKind::other;
  std::uint64_t size = 0;
  std::uint32_t owner = 0;  // the user id
  unsigned mode = 0;        // the permission bits, the sticky bit among them
};

class FileSystem {
public:
  virtual ~FileSystem() = default;
  // A descriptor, or -1.
  virtual int open(const std::string& path, OpenFor use) = 0;
  // `name` in the open folder `folder`, never through a link at `name` itself.
  virtual int openAt(int folder, const std::string& name, OpenFor use) = 0;
  // Bytes read, 0 at the end, -1 on error.
  virtual long read(int fd, char* buffer, std::size_t size) = 0;
  // Bytes written (possibly fewer than asked), -1 on error.
  virtual long write(int fd, const char* data, std::size_t size) = 0;
  virtual bool sync(int fd) = 0;
  virtual bool close(int fd) = 0;
  // Replaces `to` by `from`, both in the open folder `folder`, in one step; neither is followed.
  virtual bool renameAt(int folder, const std::string& from, const std::string& to) = 0;
  // Removes the name `name` (a link itself, not what it leads to) from the open folder `folder`.
  virtual bool removeAt(int folder, const std::string& name) = 0;
  // True when the folder was made or already is one.
  virtual bool mkdir(const std::string& path, unsigned mode) = 0;
  // What `name` in the open folder `folder` is; a link is not followed.
  virtual std::optional<FileStatus> statusAt(int folder, const std::string& name) = 0;
  virtual std::optional<FileStatus> statusOf(int fd) = 0;
  // Where the link `name` in the open folder `folder` leads, as the link says it.
  virtual std::optional<std::string> readLinkAt(int folder, const std::string& name) = 0;
  // An exclusive lock on an open file, without waiting; the kernel lets it go with the
  // descriptor, so a process that dies leaves no lock behind.
  virtual bool lock(int fd) = 0;
  // The names in the open folder `folder`; empty when it can't be read.
  virtual std::vector<std::string> listAt(int folder) = 0;
};

// The machine's own file system.
FileSystem& systemFileSystem();
// The file system in force; the machine's own until a test installs another.
FileSystem& currentFileSystem();
// Installs `fileSystem` (not owned) and returns the one it replaces; nullptr restores the machine's.
FileSystem* installFileSystem(FileSystem* fileSystem);

}  // namespace crt
