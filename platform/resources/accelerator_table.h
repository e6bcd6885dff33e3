#pragma once
// An RT_ACCELERATOR resource in parsed form.

#include "platform/base/types.h"

#include <optional>
#include <span>
#include <vector>

// One entry of an accelerator table: a key with its modifiers and the command it gives.
inline constexpr BYTE FVIRTKEY = 0x01;  // key is a virtual key, not a character
inline constexpr BYTE FNOINVERT = 0x02;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

struct AcceleratorEntry {
  BYTE flags = 0;
  WORD key = 0;
  WORD command = 0;

  bool operator==(const AcceleratorEntry&) const = default;
};

struct AcceleratorTable {
  std::vector<AcceleratorEntry> entries;
};

// nullopt when the entries run out before the one marked last.
std::optional<AcceleratorTable> parseAcceleratorTable(std::span<const BYTE> bytes);

// What an HACCEL points at: a parsed accelerator table.
struct HACCELObject {
  AcceleratorTable table;
};

// Accelerator tables of a module.
// The table is owned by the module: the same handle for every call, valid
// until the module is freed. Null when missing or malformed.
HACCEL LoadAcceleratorsW(HINSTANCE module, LPCWSTR name);
