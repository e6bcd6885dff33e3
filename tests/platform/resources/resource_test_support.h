#pragma once
// Helpers of the resource tests: the embedded test resources and byte building.

#include <span>
#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/resources/resource_module.h"

inline std::span<const BYTE> testResource(WORD id, LPCWSTR type) {
  return findResourceBytes(loadEmbeddedResources(), MAKEINTRESOURCEW(id), type);
}

// Little-endian pieces appended to a byte vector.
struct Bytes {
  std::vector<BYTE> data;

  Bytes& word(WORD value) {
    data.push_back(static_cast<BYTE>(value));
    data.push_back(static_cast<BYTE>(value >> 8));
    return *this;
  }
  Bytes& dword(DWORD value) { return word(static_cast<WORD>(value)).word(static_cast<WORD>(value >> 16)); }
  Bytes& text(std::u16string_view text) {
    for (char16_t unit : text) word(unit);
    return word(0);
  }
  Bytes& raw(std::initializer_list<BYTE> bytes) {
    data.insert(data.end(), bytes);
    return *this;
  }
};

// A .res file of one RCDATA entry numbered 7, with the sizes it declares.
inline std::vector<BYTE> resFile(DWORD dataSize, DWORD headerSize, std::initializer_list<BYTE> data) {
  return Bytes{}
      .dword(dataSize)
      .dword(headerSize)
      .word(0xFFFF)
      .word(10)
      .word(0xFFFF)
      .word(7)
      .dword(0)
      .word(0x30)
      .word(0x409)
      .dword(0)
      .dword(0)
      .raw(data)
      .data;
}
