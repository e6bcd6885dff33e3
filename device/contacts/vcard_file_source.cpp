#include "device/contacts/vcard_file_source.h"

#include "device/contacts/vcard_contacts.h"
#include "platform/crt/file_system.h"

#include <string>

namespace {

// The whole file, or nothing when it can't be read or has more than `maxBytes`.
// Read through the run time's file system, which tests can make fail.
std::optional<std::string> readAtMost(const std::filesystem::path& path, std::size_t maxBytes) {
  crt::FileSystem& files = crt::currentFileSystem();
  int fd = files.open(path.string(), crt::OpenFor::reading);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> content(std::in_place);
  char block[65536];
  while (content) {
    long read = files.read(fd, block, sizeof block);
    if (read == 0) break;
    if (read < 0 || content->size() + static_cast<std::size_t>(read) > maxBytes) content.reset();
    else content->append(block, static_cast<std::size_t>(read));
  }
  files.close(fd);
  return content;
}

}  // namespace

std::optional<std::vector<ContactRecord>> VcardFileSource::open() {
  std::optional<std::string> text = readAtMost(path_, maxVcardFileBytes);
  if (!text) return std::nullopt;
  return readVcardContacts(*text);
}
