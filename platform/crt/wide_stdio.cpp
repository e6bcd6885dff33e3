#include "platform/crt/wide_stdio.h"

#include "platform/crt/data_folder.h"
#include "platform/crt/file_system.h"
#include "platform/crt/utf8.h"

#include <cstring>

namespace crt {
namespace {

FILE* openStream(int fd) {
  if (fd < 0) return nullptr;
  FILE* stream = new FILE;
  stream->fd = fd;
  return stream;
}

// Saving must never destroy the list it replaces: a kill, a crash or a full disk in
// the middle of writing would leave a truncated file. So "w" writes a temporary file
// beside the target, and fclose puts it in the target's place only once every byte
// is written and synced; otherwise the temporary goes and the old file stays whole.
// Like "w" proper, the open fails where the target can't be written.
FILE* openForReplacing(const std::string& target) {
  FileSystem& files = currentFileSystem();
  int probe = files.open(target, OpenFor::writing);
  if (probe < 0) return nullptr;
  files.close(probe);
  std::string temporary = target + ".tmp";
  files.remove(temporary);  // left over by a run that died while saving
  FILE* stream = openStream(files.open(temporary, OpenFor::newFile));
  if (!stream) return nullptr;
  stream->forWriting = true;
  stream->target = target;
  stream->temporary = temporary;
  return stream;
}

void flush(FILE* stream) {
  std::size_t done = 0;
  while (!stream->failed && done < stream->bytes.size()) {
    long put = currentFileSystem().write(stream->fd, stream->bytes.data() + done, stream->bytes.size() - done);
    if (put <= 0) stream->failed = true;
    else done += static_cast<std::size_t>(put);
  }
  stream->bytes.clear();
}

void putCodePoint(char32_t codePoint, FILE* stream) {
  appendUtf8(codePoint, stream->bytes);
  if (stream->bytes.size() >= FILE::bufferSize) flush(stream);
}

// Syncs the folder too, so that the rename itself survives a power cut.
void syncFolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return;
  FileSystem& files = currentFileSystem();
  int folder = files.open(path.substr(0, slash + 1), OpenFor::folder);
  if (folder < 0) return;
  files.sync(folder);
  files.close(folder);
}

bool finishReplacing(FILE* stream) {
  FileSystem& files = currentFileSystem();
  if (stream->pendingHigh) putCodePoint(replacementCharacter, stream);
  flush(stream);
  bool whole = !stream->failed && files.sync(stream->fd);
  whole = files.close(stream->fd) && whole;
  if (whole && files.rename(stream->temporary, stream->target)) {
    syncFolderOf(stream->target);
    return true;
  }
  files.remove(stream->temporary);
  return false;
}

// The next byte, -1 at the end or after a read error.
int peekByte(FILE* stream) {
  if (stream->readFrom == stream->bytes.size()) {
    if (stream->failed) return -1;
    stream->bytes.resize(FILE::bufferSize);
    long got = currentFileSystem().read(stream->fd, stream->bytes.data(), FILE::bufferSize);
    if (got < 0) stream->failed = true;
    stream->bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    stream->readFrom = 0;
    if (got <= 0) return -1;
  }
  return static_cast<unsigned char>(stream->bytes[stream->readFrom]);
}

int takeByte(FILE* stream) {
  int byte = peekByte(stream);
  if (byte >= 0) ++stream->readFrom;
  return byte;
}

// The code point that `lead` (not ASCII) begins. A sequence that breaks off yields
// U+FFFD, and only its well-formed beginning is consumed, so reading goes on at the
// byte that broke it.
char32_t decodeAfter(int lead, FILE* stream) {
  int length;
  int secondLow = 0x80, secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  else return replacementCharacter;
  if (lead == 0xE0) secondLow = 0xA0;   // overlong
  if (lead == 0xED) secondHigh = 0x9F;  // surrogates
  if (lead == 0xF0) secondLow = 0x90;   // overlong
  if (lead == 0xF4) secondHigh = 0x8F;  // beyond U+10FFFF
  char32_t codePoint = static_cast<char32_t>(lead) & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    int next = peekByte(stream);
    int low = i == 1 ? secondLow : 0x80, high = i == 1 ? secondHigh : 0xBF;
    if (next < low || next > high) return replacementCharacter;
    ++stream->readFrom;
    codePoint = (codePoint << 6) | static_cast<char32_t>(next & 0x3F);
  }
  return codePoint;
}

}  // namespace

FILE* fopen(const char* path, const char* mode) {
  if (!path || !mode) return nullptr;
  std::string resolved = resolveDataPath(path);
  if (std::strcmp(mode, "w") == 0) return openForReplacing(resolved);
  if (std::strcmp(mode, "a+") == 0) return openStream(currentFileSystem().open(resolved, OpenFor::update));
  if (std::strcmp(mode, "r") == 0) return openStream(currentFileSystem().open(resolved, OpenFor::reading));
  return nullptr;
}

int fclose(FILE* stream) {
  if (!stream) return endOfFile;
  bool closed = stream->forWriting ? finishReplacing(stream) : currentFileSystem().close(stream->fd);
  delete stream;
  return closed ? 0 : endOfFile;
}

wint_t fgetwc(FILE* stream) {
  if (!stream || stream->forWriting) return wideEndOfFile;
  if (stream->pendingLow) {
    char16_t low = stream->pendingLow;
    stream->pendingLow = 0;
    return low;
  }
  int lead = takeByte(stream);
  if (lead < 0) return wideEndOfFile;
  if (lead == '\r' && peekByte(stream) == '\n') return takeByte(stream);
  if (lead < 0x80) return lead;
  char32_t codePoint = decodeAfter(lead, stream);
  if (codePoint < 0x10000) return static_cast<wint_t>(codePoint);
  stream->pendingLow = static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
  return static_cast<wint_t>(0xD800 + ((codePoint - 0x10000) >> 10));
}

wint_t fputwc(char16_t unit, FILE* stream) {
  if (!stream || !stream->forWriting || stream->failed) return wideEndOfFile;
  if (stream->pendingHigh) {
    char16_t high = stream->pendingHigh;
    stream->pendingHigh = 0;
    if (isLowSurrogate(unit)) {
      putCodePoint(joinSurrogates(high, unit), stream);
      return stream->failed ? wideEndOfFile : unit;
    }
    putCodePoint(replacementCharacter, stream);
  }
  if (isHighSurrogate(unit)) stream->pendingHigh = unit;
  else putCodePoint(isLowSurrogate(unit) ? replacementCharacter : unit, stream);
  return stream->failed ? wideEndOfFile : unit;
}

}  // namespace crt
