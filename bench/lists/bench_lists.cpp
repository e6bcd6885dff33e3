/*
 * Supplies number lists that save into a scratch data folder. benchList() fills a list once for
 * each size and then hands out the same one, changes included; freshBenchList() makes a new,
 * empty-handed object that the caller owns.
 */
#include "bench/lists/bench_lists.h"

#include "platform/crt/data_folder.h"

#include <stdlib.h>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

struct ScratchFolder {
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tervalo-bench-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so `pattern` holds the folder's path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
    path = pattern;
    crt::setDataFolder(path);
    crt::prepareDataFolder();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

struct Kept {
  ScratchFolder folder;  // first made, last gone: the lists save into it when they go
  std::map<std::uint32_t, std::unique_ptr<NumberList>> lists;
};

Kept& kept() {
  static Kept instance;
  return instance;
}

}  // namespace

std::u16string benchNumber(std::uint32_t i, char16_t lead) {
  // 7919 is prime to 10^8, so this spreads the numbers out without repeating one.
  std::uint32_t digits = static_cast<std::uint32_t>((std::uint64_t{i} * 7919) % 100000000);
  std::u16string number(9, u'0');
  number[0] = lead;
  // Filled from the right, the unused places keeping their zeros: i = 3 gives 23757, and with the
  // lead u'6' the number 600023757.
  for (std::size_t at = 8; at > 0; --at, digits /= 10) number[at] = static_cast<char16_t>(u'0' + digits % 10);
  return number;
}

NumberList& benchList(std::uint32_t size) {
  std::unique_ptr<NumberList>& list = kept().lists[size];
  if (!list) {
    list.reset(freshBenchList(u"kept" + benchNumber(size)));
    for (std::uint32_t i = 0; i < size; ++i) list->add(benchNumber(i));
  }
  return *list;
}

NumberList* freshBenchList(const std::u16string& name) {
  // Called for its effect: the scratch folder must be the data folder before a list is made.
  kept();
  return new NumberList(u"Documents and Settings/" + name, nullptr, name);
}
