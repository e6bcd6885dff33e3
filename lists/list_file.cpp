#include "lists/list_file.h"

#include "platform/crt/wide_stdlib.h"

namespace {

constexpr std::size_t pathBufferSize = 260;

}  // namespace

crt::FILE* openListFile(const std::u16string& path, const char* mode) {
  std::size_t length = crt::wcstombs(nullptr, path.c_str(), 0);
  if (length == static_cast<std::size_t>(-1) || length >= pathBufferSize) return nullptr;
  char converted[pathBufferSize];
  crt::wcstombs(converted, path.c_str(), pathBufferSize);
  return crt::fopen(converted, mode);
}

// A line longer than maxLineLength keeps its first maxLineLength characters and the
// rest of it is skipped up to its line feed: a number that long is damage, and its
// tail must not come back as entries of its own. Each call consumes at least one
// character or ends the file, so reading always ends.
bool readListLine(crt::FILE* file, std::u16string& line) {
  line.clear();
  crt::wint_t unit = crt::fgetwc(file);
  if (unit == crt::wideEndOfFile) return false;
  for (; unit != crt::wideEndOfFile && unit != u'\n'; unit = crt::fgetwc(file)) {
    if (line.size() < maxLineLength) line.push_back(static_cast<char16_t>(unit));
  }
  return true;
}

void writeListLine(crt::FILE* file, const std::u16string& text) {
  for (char16_t unit : text) crt::fputwc(unit, file);
  crt::fputwc(u'\n', file);
}

bool fitsListLine(std::u16string_view text) {
  return text.find(u'\n') == std::u16string_view::npos && !text.ends_with(u'\r');
}
