// Feeds arbitrary bytes to a list as its delay file and data file: loading (and the
// save when the list goes) must neither crash nor hang, and must leave a list in
// which every entry is the one find reports for its own text.
#include "lists/number_list.h"
#include "platform/crt/data_folder.h"
#include "tests/support/failing_file_system.h"

#include <stdlib.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The machine's file system without syncing to the disk, which would take most of
// the time of a run and proves nothing here.
class UnsyncedFileSystem : public crt::FailingFileSystem {
public:
  bool sync(int) override { return true; }
};

// In memory where the machine has a tmpfs: a rename on a busy disk can take
// seconds, which the fuzzer would count against the input.
std::filesystem::path scratchBase() {
  std::error_code error;
  return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
}

std::string scratchFolder() {
  static const std::string folder = [] {
    std::string pattern = (scratchBase() / "tervalo-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) __builtin_trap();
    static UnsyncedFileSystem files;
    crt::installFileSystem(&files);
    crt::setDataFolder(pattern);
    crt::prepareDataFolder();
    return pattern;
  }();
  return folder;
}

void writeFile(const std::string& path, const std::uint8_t* bytes, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

}  // namespace

// The first byte tells how many of the following bytes are the delay file; the rest
// is the data file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string files = scratchFolder() + "/Documents and Settings/F";
  std::size_t delaySize = size == 0 ? 0 : std::min<std::size_t>(data[0], size - 1);
  const std::uint8_t* delay = size == 0 ? data : data + 1;
  writeFile(files + "delay.txt", delay, delaySize);
  writeFile(files + "data.txt", delay + delaySize, size - (size == 0 ? 0 : 1) - delaySize);

  NumberList list(u"Documents and Settings/F", nullptr, u"F");
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(list.count()); ++i) {
    const std::u16string& number = list[i].number;
    if (number.size() < 4 || number.size() > 512 || number.find_first_of(u'\n') != std::u16string::npos ||
        number.find(u'\0') != std::u16string::npos || list.find(number) != i) {
      __builtin_trap();
    }
  }
  return 0;
}
