#pragma once
// Decoding of device-independent bitmaps as resources hold them: a
// BITMAPINFOHEADER, a colour table for 1, 4 and 8 bits per pixel, then the rows
// (bottom row first unless the height is negative, each padded to 4 bytes).
// Uncompressed 1, 4, 8, 24 and 32 bits per pixel.

#include "platform/base/types.h"
#include "platform/resources/image.h"

#include <optional>
#include <span>

// An RT_BITMAP resource; every pixel comes out opaque.
std::optional<Image> decodeBitmap(std::span<const BYTE> dib);

// An RT_ICON resource: the header counts the colour rows and the AND mask rows
// that follow them. The mask makes pixels transparent, unless a 32-bit image
// carries its own alpha.
std::optional<Image> decodeIconImage(std::span<const BYTE> dib);

// Bitmaps of a module.
// The bitmap is owned by the module: the same handle for every call, valid
// until the module is freed; don't delete it. Null when missing or malformed.
HBITMAP LoadBitmapW(HINSTANCE module, LPCWSTR name);
