/*
 * Finds a string by walking its length-prefixed block, then either copies it out, cut to the
 * buffer, or hands back a pointer into the resource bytes.
 */
#include "platform/resources/resource_module.h"

#include <algorithm>
#include <cstring>

#include "platform/resources/byte_reader.h"

namespace {

constexpr UINT kStringsPerBlock = 16;

// The string's units inside its block, empty when missing or cut short.
std::span<const BYTE> findString(HINSTANCE module, UINT id) {
  // Id 20 gives block 2 and position 4, so four strings are skipped.
  const UINT block = id / kStringsPerBlock + 1;
  // The cast to WORD would otherwise wrap onto another block's number.
  if (block > 0xFFFF) return {};
  const std::span<const BYTE> bytes = findResourceBytes(module, MAKEINTRESOURCEW(static_cast<WORD>(block)), RT_STRING);
  ByteReader reader(bytes);
  for (UINT index = 0; index < id % kStringsPerBlock; ++index) reader.take(std::size_t{reader.word()} * 2);
  const std::span<const BYTE> units = reader.take(std::size_t{reader.word()} * 2);
  return reader.ok() ? units : std::span<const BYTE>{};
}

}  // namespace

int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int bufferChars) {
  if (buffer == nullptr || bufferChars < 0) return 0;
  const std::span<const BYTE> units = findString(module, id);
  const int length = static_cast<int>(units.size() / 2);
  if (bufferChars == 0) {
    const LPCWSTR text = length == 0 ? nullptr : reinterpret_cast<LPCWSTR>(units.data());
    // Here `buffer` is really the address of a pointer, so the pointer's own bytes are stored.
    std::memcpy(buffer, &text, sizeof text);
    return length;
  }
  // With bufferChars 1 only the terminator is written.
  const int copied = std::min(length, bufferChars - 1);
  if (copied > 0) std::memcpy(buffer, units.data(), static_cast<std::size_t>(copied) * 2);
  buffer[copied] = 0;
  return copied;
}
