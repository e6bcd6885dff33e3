/*
 * Reads little-endian values from a byte span through one shared offset, with each read first
 * passing the bounds check in has(). While ok_ is true, offset_ is at most the span's size; the
 * subtractions here depend on that.
 */
#include "platform/resources/byte_reader.h"

ByteReader::ByteReader(std::span<const BYTE> bytes, std::size_t offset)
    : bytes_(bytes), offset_(offset), ok_(offset <= bytes.size()) {}

bool ByteReader::has(std::size_t count) {
  // Comparing with the bytes left, rather than adding count to offset_, can't overflow for a huge
  // count.
  if (ok_ && bytes_.size() - offset_ < count) ok_ = false;
  return ok_;
}

BYTE ByteReader::byte() {
  if (!has(1)) return 0;
  return bytes_[offset_++];
}

WORD ByteReader::word() {
  if (!has(2)) return 0;
  const WORD value = static_cast<WORD>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
  offset_ += 2;
  return value;
}

DWORD ByteReader::dword() {
  // Separate statements fix the order of the two reads: bytes 78 56 34 12 give 0x12345678.
  const DWORD low = word();
  const DWORD high = word();
  return low | (high << 16);
}

std::span<const BYTE> ByteReader::take(std::size_t count) {
  if (!has(count)) return {};
  const std::span<const BYTE> part = bytes_.subspan(offset_, count);
  offset_ += count;
  return part;
}

std::u16string ByteReader::text() {
  std::u16string result;
  for (;;) {
    const WORD unit = word();
    if (!ok_ || unit == 0) break;
    result.push_back(static_cast<char16_t>(unit));
  }
  if (!ok_) result.clear();
  return result;
}

NameOrId ByteReader::nameOrId() {
  if (!has(2)) return {};
  // Only peeks, so that when there is no marker text() starts from these same two bytes.
  if (bytes_[offset_] == 0xFF && bytes_[offset_ + 1] == 0xFF) {
    offset_ += 2;
    return NameOrId{.name = {}, .id = word()};
  }
  return NameOrId{.name = text(), .id = std::nullopt};
}

void ByteReader::alignTo(std::size_t alignment) {
  // With alignment 4, offset 6 needs 2 bytes of padding and offset 8 none. The alignment must not
  // be zero.
  const std::size_t padding = (alignment - offset_ % alignment) % alignment;
  if (!ok_) return;
  // Padding may run to the very end of the bytes, but not past it.
  if (bytes_.size() - offset_ < padding) {
    offset_ = bytes_.size();
    return;
  }
  offset_ += padding;
}

void ByteReader::seek(std::size_t offset) {
  if (offset > bytes_.size()) ok_ = false;
  if (ok_) offset_ = offset;
}
