#include "picture_files.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kFileHeaderSize = 14;
// A 6-byte directory header and one 16-byte entry; the image follows directly, so this is also its
// offset.
constexpr std::uint32_t kIconDirectorySize = 6 + 16;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// The standard 16-colour palette, in index order.
constexpr std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

struct LittleEndian {
  std::vector<std::uint8_t> bytes;
  // Keeps only the low 8 bits: an icon side of 256 is written as 0, which the format reads as 256.
  void u8(std::uint32_t value) { bytes.push_back(static_cast<std::uint8_t>(value)); }
  void u16(std::uint32_t value) {
    u8(value & 0xFF);
    u8(value >> 8);
  }
  void u32(std::uint32_t value) {
    u16(value & 0xFFFF);
    u16(value >> 16);
  }
};

// Rows of a bitmap are padded to whole 32-bit words.
std::uint32_t rowBytes(int width, int bitsPerPixel) {
  // Rounds up to whole words: 5 pixels at 24 bits are 120 bits, which take 4 words or 16 bytes.
  return ((static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31) / 32) * 4;
}

std::size_t pixelIndex(const Canvas& canvas, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.width) + static_cast<std::size_t>(x);
}

void infoHeader(LittleEndian& out, int width, int height, int bitsPerPixel, std::uint32_t imageSize) {
  out.u32(kInfoHeaderSize);
  out.u32(static_cast<std::uint32_t>(width));
  // A positive height tells readers that the bottom row comes first.
  out.u32(static_cast<std::uint32_t>(height));
  out.u16(1);  // planes
  out.u16(static_cast<std::uint32_t>(bitsPerPixel));
  out.u32(0);  // no compression
  out.u32(imageSize);
  out.u32(kPixelsPerMetre);
  out.u32(kPixelsPerMetre);
  out.u32(0);  // colours used: all of the palette
  out.u32(0);  // all colours important
}

std::optional<std::uint8_t> paletteIndex(Rgb colour) {
  for (std::size_t index = 0; index < kPalette.size(); ++index) {
    // Only an exact match counts; no nearest colour is chosen.
    if (kPalette[index] == colour) return static_cast<std::uint8_t>(index);
  }
  return std::nullopt;
}

bool save(const std::string& path, const LittleEndian& out) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.bytes.data()), static_cast<std::streamsize>(out.bytes.size()));
  // A failed open leaves the stream in a failed state too, so this one test covers both opening
  // and writing.
  return static_cast<bool>(file);
}

}  // namespace

bool writeIcon(const std::string& path, const Canvas& canvas) {
  // For a 32 by 32 icon, a colour row takes 16 bytes and a mask row 4, so the image is 640 bytes;
  // with the 40-byte header and the 64-byte palette, the directory entry states 744.
  const std::uint32_t colourRow = rowBytes(canvas.width, 4);
  const std::uint32_t maskRow = rowBytes(canvas.width, 1);
  const auto height = static_cast<std::uint32_t>(canvas.height);
  const std::uint32_t imageSize = (colourRow + maskRow) * height;
  const std::uint32_t paletteSize = static_cast<std::uint32_t>(kPalette.size()) * 4;

  LittleEndian out;
  out.u16(0);  // reserved
  out.u16(1);  // icon
  out.u16(1);  // one image
  out.u8(static_cast<std::uint32_t>(canvas.width));
  out.u8(height);
  out.u8(static_cast<std::uint32_t>(kPalette.size()));
  out.u8(0);   // reserved
  out.u16(1);  // planes
  out.u16(4);  // bits per pixel
  out.u32(kInfoHeaderSize + paletteSize + imageSize);
  out.u32(kIconDirectorySize);

  // An icon image's header counts the colour rows and the mask rows together.
  infoHeader(out, canvas.width, canvas.height * 2, 4, imageSize);
  // Entries go out in index order, as the pixels refer to them by the position paletteIndex found;
  // each is blue, green, red and a zero byte.
  for (const Rgb& colour : kPalette) {
    out.u8(colour.blue);
    out.u8(colour.green);
    out.u8(colour.red);
    out.u8(0);
  }
  for (int y = canvas.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(colourRow, 0);
    for (int x = 0; x < canvas.width; ++x) {
      const std::size_t index = pixelIndex(canvas, x, y);
      // An unpainted pixel keeps index 0, black, which together with its mask bit lets the
      // background show through unchanged.
      if (!canvas.painted[index]) continue;
      const std::optional<std::uint8_t> colour = paletteIndex(canvas.pixels[index]);
      if (!colour) return false;
      // Two pixels share a byte, the left one in the high half: indices 9 and 15 give 0x9F.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? *colour << 4 : *colour);
    }
    out.bytes.insert(out.bytes.end(), row.begin(), row.end());
  }
  for (int y = canvas.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(maskRow, 0);
    for (int x = 0; x < canvas.width; ++x) {
      const bool transparent = !canvas.painted[pixelIndex(canvas, x, y)];
      // One bit per pixel, leftmost highest: x 10 sets 0x20 in byte 1.
      if (transparent) row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.bytes.insert(out.bytes.end(), row.begin(), row.end());
  }
  return save(path, out);
}

bool writeBitmap(const std::string& path, const Canvas& canvas) {
  const std::uint32_t row = rowBytes(canvas.width, 24);
  const std::uint32_t imageSize = row * static_cast<std::uint32_t>(canvas.height);
  // There is no palette at 24 bits, so the pixels start right after the two headers, at byte 54.
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize;

  LittleEndian out;
  out.u8('B');
  out.u8('M');
  out.u32(pixelOffset + imageSize);
  out.u32(0);  // reserved
  out.u32(pixelOffset);
  infoHeader(out, canvas.width, canvas.height, 24, imageSize);
  for (int y = canvas.height - 1; y >= 0; --y) {
    const std::size_t rowStart = out.bytes.size();
    for (int x = 0; x < canvas.width; ++x) {
      // The painted flag needn't be checked, since makeCanvas starts every pixel as black.
      const Rgb& colour = canvas.pixels[pixelIndex(canvas, x, y)];
      out.u8(colour.blue);
      out.u8(colour.green);
      out.u8(colour.red);
    }
    // Pads the row with zeros to its full length, as imageSize assumes: 5 pixels fill 15 bytes and
    // get one more.
    out.bytes.resize(rowStart + row, 0);
  }
  return save(path, out);
}
