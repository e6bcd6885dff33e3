#pragma once
// Decoding of device-independent bitmaps as resources hold them: a
// BITMAPINFOHEADER, a colour table for 1, 4 and 8 bits per pixel, then the rows
// (bottom row first unless the height is negative, each padded to 4 bytes).
// Uncompressed 1, 4, 8, 24 and 32 bits per pixel.

#include <optional>
#include <span>

#include "platform/base/types.h"
#include "platform/resources/image.h"

// An RT_BITMAP resource; every pixel comes out opaque.
std::optional<Image> decodeBitmap(std::span<const BYTE> dib);

// An RT_ICON resource: the header counts the colour rows and the AND mask rows
// that follow them. The mask makes pixels transparent, unless a 32-bit image
// carries its own alpha.
std::optional<Image> decodeIconImage(std::span<const BYTE> dib);
