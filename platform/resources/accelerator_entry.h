#pragma once
// One entry of an accelerator table: a key with its modifiers and the command it gives.

#include "platform/base/types.h"

inline constexpr BYTE FVIRTKEY = 0x01;   // key is a virtual key, not a character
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
