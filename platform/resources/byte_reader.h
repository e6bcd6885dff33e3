#pragma once
// Bounds-checked little-endian reading of resource bytes. A read past the end
// makes the reader fail for good and yields zeros, so a parser reads a whole
// structure and checks ok() once.

#include <cstddef>
#include <span>
#include <string>

#include "platform/base/types.h"
#include "platform/resources/resource_module.h"

class ByteReader {
public:
  explicit ByteReader(std::span<const BYTE> bytes, std::size_t offset = 0);

  bool ok() const { return ok_; }
  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return ok_ ? bytes_.size() - offset_ : 0; }

  BYTE byte();
  WORD word();
  std::int16_t signedWord() { return static_cast<std::int16_t>(word()); }
  DWORD dword();
  std::span<const BYTE> take(std::size_t count);
  // A NUL-terminated UTF-16 text; fails when no terminator comes before the end.
  std::u16string text();
  // 0xFFFF and a number, or a NUL-terminated text.
  NameOrId nameOrId();
  // Moves to the next multiple of `alignment` counted from the start of the bytes.
  void alignTo(std::size_t alignment);
  void seek(std::size_t offset);

private:
  bool has(std::size_t count);

  std::span<const BYTE> bytes_;
  std::size_t offset_;
  bool ok_;
};
