#include "tests/support/temporary_data_folder.h"

#include "platform/crt/data_folder.h"

#include <stdlib.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TemporaryDataFolder::TemporaryDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tervalo-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` is the real path only after it succeeds.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
  crt::setDataFolder(path_);
  if (!crt::prepareDataFolder()) throw std::runtime_error("data folder not prepared");
}

TemporaryDataFolder::~TemporaryDataFolder() {
  crt::setDataFolder("");
  // Takes a removal error that would otherwise be thrown out of the destructor and end the test
  // run.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TemporaryDataFolder::write(const std::string& relative, const std::string& bytes) const {
  std::ofstream(at(relative), std::ios::binary) << bytes;
}

std::string TemporaryDataFolder::read(const std::string& relative) const {
  std::ostringstream bytes;
  // A missing or empty file inserts nothing, so the result is an empty string.
  bytes << std::ifstream(at(relative), std::ios::binary).rdbuf();
  return bytes.str();
}

bool TemporaryDataFolder::exists(const std::string& relative) const { return std::filesystem::exists(at(relative)); }

unsigned TemporaryDataFolder::mode(const std::string& relative) const {
  return static_cast<unsigned>(std::filesystem::status(at(relative)).permissions() & std::filesystem::perms::mask);
}
