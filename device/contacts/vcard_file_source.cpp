#include "device/contacts/vcard_file_source.h"

#include "device/contacts/vcard_contacts.h"
#include "device/contacts/vcard_limits.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Close {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole file, or nothing when it can't be read or has more than `maxBytes`.
std::optional<std::string> readAtMost(const std::filesystem::path& path, std::size_t maxBytes) {
  std::unique_ptr<std::FILE, Close> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string content;
  char block[65536];
  while (std::size_t read = std::fread(block, 1, sizeof block, file.get())) {
    if (content.size() + read > maxBytes) return std::nullopt;
    content.append(block, read);
  }
  if (std::ferror(file.get())) return std::nullopt;
  return content;
}

}  // namespace

std::optional<std::vector<ContactRecord>> VcardFileSource::open() {
  std::optional<std::string> text = readAtMost(path_, maxVcardFileBytes);
  if (!text) return std::nullopt;
  return readVcardContacts(*text);
}
