#include "device/contacts/vcard_file_source.h"

#include "device/contacts/vcard_contacts.h"
#include "platform/crt/file_problems.h"
#include "platform/crt/file_system.h"

#include <algorithm>
#include <string>

namespace {

struct Beginning {
  std::string text;
  bool cut = false;  // the file goes on past it
};

// The file up to `maxBytes`, or nothing when it can't be read. Read through the run
// time's file system, which tests can make fail.
std::optional<Beginning> readAtMost(const std::filesystem::path& path, std::size_t maxBytes) {
  crt::FileSystem& files = crt::currentFileSystem();
  int fd = files.open(path.string(), crt::OpenFor::reading);
  if (fd < 0) return std::nullopt;
  std::optional<Beginning> content(std::in_place);
  char block[65536];
  while (content && !content->cut) {
    long read = files.read(fd, block, sizeof block);
    if (read == 0) break;
    if (read < 0) {
      content.reset();
      break;
    }
    std::size_t room = maxBytes - content->text.size();
    content->cut = static_cast<std::size_t>(read) > room;
    content->text.append(block, std::min(room, static_cast<std::size_t>(read)));
  }
  files.close(fd);
  return content;
}

void reportCut(const std::filesystem::path& path, const std::string& reason) {
  crt::reportFileProblem({crt::FileProblem::Kind::partlyRead, path.string(), reason});
}

}  // namespace

bool VcardFileSource::open() {
  contacts_.reset();
  std::optional<Beginning> file = readAtMost(path_, maxVcardFileBytes);
  if (!file) return false;
  bool cardsCut = false;
  contacts_ = ContactsRead{readVcardContacts(file->text, &cardsCut)};
  if (file->cut)
    reportCut(path_, "only its first " + std::to_string(maxVcardFileBytes >> 20) + " MiB are read");
  else if (cardsCut)
    reportCut(path_, "only its first " + std::to_string(maxVcardCards) + " cards are read");
  return true;
}
