#include "platform/crt/wide_stdio.h"

#include "platform/crt/data_folder.h"
#include "platform/crt/file_place.h"
#include "platform/crt/file_problems.h"
#include "platform/crt/file_system.h"
#include "platform/crt/utf8.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

namespace crt {
namespace {

using Kind = FileProblem::Kind;

constexpr const char* temporaryMark = ".tmp-";

// What this run knows of each file it opened, by path: where it stands, found when it
// was first read (or written), so that a save goes there and nowhere else; or that it
// was refused. A file refused for reading is not written either: what the program
// would save in its place is an empty list, not what the file holds.
struct KnownFile {
  FilePlace place;  // its folder open for the rest of the run
  bool refused = false;
};

std::map<std::string, KnownFile> knownFiles;

bool isRefused(const std::string& path) {
  auto known = knownFiles.find(path);
  return known != knownFiles.end() && known->second.refused;
}

void forgetFolder(KnownFile& known) {
  if (known.place.folder >= 0) currentFileSystem().close(known.place.folder);
  known.place.folder = -1;
}

const FilePlace& remember(const std::string& path, const FilePlace& place) {
  KnownFile& known = knownFiles[path];
  forgetFolder(known);
  known.place = place;
  return known.place;
}

FILE* refuse(const std::string& path, Kind kind, const std::string& reason = {}) {
  KnownFile& known = knownFiles[path];
  forgetFolder(known);
  if (!known.refused) reportFileProblem({kind, path, reason});
  known.refused = true;
  return nullptr;
}

FILE* openStream(int fd) {
  if (fd < 0) return nullptr;
  FILE* stream = new FILE;
  stream->fd = fd;
  stream->readLeft = largestReadableFile;
  return stream;
}

std::optional<Kind> unreadable(const FileStatus& status) {
  if (status.kind != FileKind::regular) return Kind::notRegular;
  if (status.size > largestReadableFile) return Kind::tooLarge;
  return std::nullopt;
}

// Only a regular file of bounded size is opened for reading, so that neither a FIFO
// nor a device can hold the start up or fill the memory. With `create`, a missing file
// is made empty where the name stands (a link that leads nowhere is refused: it
// makes nothing elsewhere).
FILE* openForReading(const std::string& path, OpenFor use, bool create) {
  if (isRefused(path)) return nullptr;
  PlaceSearch search = findFilePlace(path);
  if (search.outcome == PlaceSearch::Outcome::refused) return refuse(path, search.refusal, search.reason);
  if (search.outcome != PlaceSearch::Outcome::found) return nullptr;
  FileSystem& files = currentFileSystem();
  const FilePlace& known = remember(path, search.place);
  std::optional<FileStatus> found = search.place.found;
  if (!found) {
    if (search.error != ENOENT || !create) return nullptr;
    int made = files.openAt(known.folder, known.name, OpenFor::newFile);
    if (made < 0) return nullptr;
    files.close(made);
    found = FileStatus{FileKind::regular};
  }
  if (std::optional<Kind> kind = unreadable(*found)) return refuse(path, *kind);
  int fd = files.openAt(known.folder, known.name, use);
  if (fd < 0) return refuse(path, Kind::cannotOpen, std::strerror(errno));
  // It may have been swapped for something else since we looked.
  std::optional<FileStatus> opened = files.statusOf(fd);
  std::optional<Kind> kind = opened ? unreadable(*opened) : Kind::notRegular;
  if (kind) {
    files.close(fd);
    return refuse(path, *kind);
  }
  return openStream(fd);
}

FILE* failSave(const std::string& name, const std::string& reason) {
  reportFileProblem({Kind::notSaved, name, reason});
  return nullptr;
}

FILE* failSave(const std::string& name, int error) { return failSave(name, std::strerror(error)); }

// Where a save of `name` goes: where it was found when it was read, else where it is found now.
const FilePlace* placeToSave(const std::string& name) {
  if (auto known = knownFiles.find(name); known != knownFiles.end() && known->second.place.folder >= 0)
    return &known->second.place;
  PlaceSearch search = findFilePlace(name);
  if (search.outcome == PlaceSearch::Outcome::found) return &remember(name, search.place);
  if (search.outcome == PlaceSearch::Outcome::notReached)
    failSave(name, search.error);
  else if (search.refusal == Kind::untrustedLink)
    failSave(name, std::string("it is ") + reachedThroughLink + search.reason);
  else
    failSave(name, notRegularFile);
  return nullptr;
}

// Ours: the file's name, the mark, then digits and dashes.
bool isTemporaryOf(const std::string& entry, const std::string& name) {
  std::string start = name + temporaryMark;
  if (entry.size() <= start.size() || !entry.starts_with(start)) return false;
  return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(start.size()), entry.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

// Left by a run that died while saving. Only one process saves the files of a data
// folder (it holds the folder's lock), so no other save can be using them.
void removeLeftoverTemporaries(const FilePlace& place) {
  FileSystem& files = currentFileSystem();
  for (const std::string& entry : files.listAt(place.folder))
    if (isTemporaryOf(entry, place.name)) files.removeAt(place.folder, entry);
}

// A new file beside the target with a name no other save uses, made exclusively; -1
// with errno set when none can be made.
int createTemporary(const FilePlace& place, std::string& temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = place.name + temporaryMark + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    int fd = currentFileSystem().openAt(place.folder, temporary, OpenFor::newFile);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Saving must never destroy the list it replaces: a kill, a crash or a full disk in
// the middle of writing would leave a truncated file. So "w" writes a temporary file
// beside the target, and fclose puts it in the target's place only once every byte
// is written and synced; otherwise the temporary goes and the old file stays whole.
// A link that was followed when the file was read stays, and the file it led to is
// replaced; nothing that has become a link since is followed. Like "w" proper, the
// open fails where the target can't be written. The new file is for the user alone
// (mode 0600): the lists are personal data.
FILE* openForReplacing(const std::string& name) {
  if (isRefused(name)) return nullptr;
  const FilePlace* place = placeToSave(name);
  if (!place) return nullptr;
  FileSystem& files = currentFileSystem();
  if (std::optional<FileStatus> found = files.statusAt(place->folder, place->name)) {
    if (found->kind == FileKind::link) return failSave(name, "it has become a link, which a save never follows");
    if (found->kind != FileKind::regular) return failSave(name, notRegularFile);
    int probe = files.openAt(place->folder, place->name, OpenFor::writing);
    if (probe < 0) return failSave(name, errno);
    files.close(probe);
  } else if (errno != ENOENT) {
    return failSave(name, errno);
  }
  removeLeftoverTemporaries(*place);
  std::string temporary;
  FILE* stream = openStream(createTemporary(*place, temporary));
  if (!stream) return failSave(name, errno);
  stream->forWriting = true;
  stream->name = name;
  stream->folder = place->folder;
  stream->target = place->name;
  stream->temporary = temporary;
  return stream;
}

void fail(FILE* stream, int error) {
  if (stream->failed) return;
  stream->failed = true;
  stream->error = error ? error : EIO;
}

void flush(FILE* stream) {
  std::size_t done = 0;
  while (!stream->failed && done < stream->bytes.size()) {
    errno = 0;
    long put = currentFileSystem().write(stream->fd, stream->bytes.data() + done, stream->bytes.size() - done);
    if (put <= 0)
      fail(stream, errno);
    else
      done += static_cast<std::size_t>(put);
  }
  stream->bytes.clear();
}

void putCodePoint(char32_t codePoint, FILE* stream) {
  appendUtf8(codePoint, stream->bytes);
  if (stream->bytes.size() >= FILE::bufferSize) flush(stream);
}

// A byte that is no part of a well-formed sequence is read as a lone second half of
// a pair, U+DC80 to U+DCFF, and written back as the byte it was: reading and writing
// a file changes none of its bytes.
constexpr char16_t escapedByteBase = 0xDC00;

char16_t escapedByte(int byte) { return static_cast<char16_t>(escapedByteBase + byte); }

bool isEscapedByte(char16_t unit) { return unit >= escapedByteBase + 0x80 && unit <= escapedByteBase + 0xFF; }

void putByte(char16_t escaped, FILE* stream) {
  stream->bytes.push_back(static_cast<char>(escaped - escapedByteBase));
  if (stream->bytes.size() >= FILE::bufferSize) flush(stream);
}

bool finishReplacing(FILE* stream) {
  FileSystem& files = currentFileSystem();
  if (stream->pendingHigh) putCodePoint(replacementCharacter, stream);
  flush(stream);
  if (!stream->failed && !files.sync(stream->fd)) fail(stream, errno);
  if (!files.close(stream->fd)) fail(stream, errno);
  if (!stream->failed && !files.renameAt(stream->folder, stream->temporary, stream->target)) fail(stream, errno);
  if (!stream->failed) {
    files.sync(stream->folder);  // so that the rename itself survives a power cut
    return true;
  }
  files.removeAt(stream->folder, stream->temporary);
  failSave(stream->name, stream->error);
  return false;
}

// The next byte, -1 at the end, after a read error, or once the most a file may
// give has been read.
int peekByte(FILE* stream) {
  if (stream->readFrom == stream->bytes.size()) {
    if (stream->failed || stream->readLeft == 0) return -1;
    std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(FILE::bufferSize, stream->readLeft));
    stream->bytes.resize(wanted);
    long got = currentFileSystem().read(stream->fd, stream->bytes.data(), wanted);
    if (got < 0) fail(stream, errno);
    stream->bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    stream->readFrom = 0;
    if (got <= 0) return -1;
    stream->readLeft -= static_cast<std::uint64_t>(got);
  }
  return static_cast<unsigned char>(stream->bytes[stream->readFrom]);
}

int takeByte(FILE* stream) {
  int byte = peekByte(stream);
  if (byte >= 0) ++stream->readFrom;
  return byte;
}

// Decodes the sequence that `lead` (not ASCII) begins into the stream's pending
// units. A sequence that breaks off gives each of its bytes read so far as an
// escaped byte, and reading goes on at the byte that broke it.
void decodeAfter(int lead, FILE* stream) {
  std::u16string& pending = stream->pendingUnits;
  int length;
  int secondLow = 0x80, secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  else {
    pending.push_back(escapedByte(lead));
    return;
  }
  if (lead == 0xE0) secondLow = 0xA0;   // overlong
  if (lead == 0xED) secondHigh = 0x9F;  // surrogates
  if (lead == 0xF0) secondLow = 0x90;   // overlong
  if (lead == 0xF4) secondHigh = 0x8F;  // beyond U+10FFFF
  char32_t codePoint = static_cast<char32_t>(lead) & (0x7F >> length);
  std::u16string taken(1, escapedByte(lead));
  for (int i = 1; i < length; ++i) {
    int next = peekByte(stream);
    int low = i == 1 ? secondLow : 0x80, high = i == 1 ? secondHigh : 0xBF;
    if (next < low || next > high) {
      pending.assign(taken.rbegin(), taken.rend());
      return;
    }
    ++stream->readFrom;
    taken.push_back(escapedByte(next));
    codePoint = (codePoint << 6) | static_cast<char32_t>(next & 0x3F);
  }
  if (codePoint < 0x10000) {
    pending.push_back(static_cast<char16_t>(codePoint));
  } else {
    pending.push_back(static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
    pending.push_back(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
  }
}

}  // namespace

FILE* fopen(const char* path, const char* mode) {
  if (!path || !mode) return nullptr;
  std::string resolved = resolveDataPath(path);
  if (std::strcmp(mode, "w") == 0) return openForReplacing(resolved);
  if (std::strcmp(mode, "a+") == 0) return openForReading(resolved, OpenFor::update, true);
  if (std::strcmp(mode, "r") == 0) return openForReading(resolved, OpenFor::reading, false);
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
  if (stream->pendingUnits.empty()) {
    int lead = takeByte(stream);
    if (lead < 0) return wideEndOfFile;
    if (lead == '\r' && peekByte(stream) == '\n') return takeByte(stream);
    if (lead < 0x80) return lead;
    decodeAfter(lead, stream);
  }
  char16_t unit = stream->pendingUnits.back();
  stream->pendingUnits.pop_back();
  return unit;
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
  if (isHighSurrogate(unit))
    stream->pendingHigh = unit;
  else if (isEscapedByte(unit))
    putByte(unit, stream);
  else
    putCodePoint(isLowSurrogate(unit) ? replacementCharacter : unit, stream);
  return stream->failed ? wideEndOfFile : unit;
}

}  // namespace crt
