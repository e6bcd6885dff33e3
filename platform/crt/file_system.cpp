#include "platform/crt/file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace crt {
namespace {

int openFlags(OpenFor use) {
  switch (use) {
    case OpenFor::reading: return O_RDONLY;
    case OpenFor::update: return O_RDWR | O_CREAT | O_APPEND;
    case OpenFor::writing: return O_WRONLY | O_CREAT;
    case OpenFor::newFile: return O_WRONLY | O_CREAT | O_EXCL;
    case OpenFor::folder: return O_RDONLY | O_DIRECTORY;
  }
  return O_RDONLY;
}

class SystemFileSystem : public FileSystem {
public:
  int open(const std::string& path, OpenFor use) override {
    // The lists are personal data: files we create are for the user alone.
    return ::open(path.c_str(), openFlags(use) | O_CLOEXEC, S_IRUSR | S_IWUSR);
  }
  long read(int fd, char* buffer, std::size_t size) override {
    ssize_t got;
    do got = ::read(fd, buffer, size); while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
  }
  long write(int fd, const char* data, std::size_t size) override {
    ssize_t put;
    do put = ::write(fd, data, size); while (put < 0 && errno == EINTR);
    return static_cast<long>(put);
  }
  bool sync(int fd) override { return ::fsync(fd) == 0; }
  bool close(int fd) override { return ::close(fd) == 0; }
  bool rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }
  bool remove(const std::string& path) override { return ::unlink(path.c_str()) == 0; }
  bool mkdir(const std::string& path, unsigned mode) override {
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return true;
    struct stat status {};
    return errno == EEXIST && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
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
  return previous == &systemOne ? nullptr : previous;
}

}  // namespace crt
