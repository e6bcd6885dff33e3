#include "platform/resources/dib_decoder.h"
#include "platform/resources/byte_reader.h"
#include "platform/resources/module_cache.h"
#include "platform/resources/module_object.h"
#include "platform/resources/resource_module.h"

#include <algorithm>
#include <vector>

namespace {

constexpr DWORD kInfoHeaderSize = 40;
constexpr DWORD kUncompressed = 0;  // BI_RGB
constexpr std::int32_t kMaxSide = 8192;

struct DibLayout {
  int width = 0;
  int height = 0;  // rows of the picture, without an icon's mask
  bool bottomUp = true;
  int bitCount = 0;
  std::vector<Rgba> palette;
  std::span<const BYTE> colourRows;
  std::span<const BYTE> maskRows;  // icons only
};

// Rows are padded to whole 32-bit units: 3 pixels at 24 bits are 72 bits, which makes 12 bytes,
// and 33 pixels at 1 bit take 8.
std::size_t rowStride(int width, int bitCount) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
}

bool supportedDepth(int bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

std::optional<DibLayout> readLayout(std::span<const BYTE> dib, bool withMask) {
  ByteReader reader(dib);
  const DWORD headerSize = reader.dword();
  const auto width = static_cast<std::int32_t>(reader.dword());
  const auto storedHeight = static_cast<std::int32_t>(reader.dword());
  const WORD planes = reader.word();
  DibLayout layout;
  layout.bitCount = reader.word();
  const DWORD compression = reader.dword();
  reader.take(12);  // image size, resolution
  const DWORD coloursUsed = reader.dword();
  // The fields are checked together after reading, since a failed reader just yields zeros. The
  // width limit also keeps the later size calculations small.
  if (!reader.ok() || headerSize < kInfoHeaderSize || planes != 1 || compression != kUncompressed ||
      !supportedDepth(layout.bitCount) || width <= 0 || width > kMaxSide) {
    return std::nullopt;
  }
  // An icon's header height counts the mask rows too; a bitmap's sign gives the row order.
  if (withMask && (storedHeight <= 0 || storedHeight % 2 != 0)) return std::nullopt;
  // A stored icon height of 64 means 32 picture rows and 32 mask rows.
  const std::int32_t rows = withMask ? storedHeight / 2 : storedHeight;
  // This range check comes before the negation below, which would overflow for the smallest 32-bit
  // integer.
  if (rows == 0 || rows < -kMaxSide || rows > kMaxSide) return std::nullopt;
  layout.width = width;
  layout.height = rows < 0 ? -rows : rows;
  layout.bottomUp = rows > 0;

  // The palette starts after the header's stated size, so the extra fields of headers longer than
  // 40 bytes are skipped.
  reader.seek(headerSize);
  if (layout.bitCount <= 8) {
    const DWORD maxColours = DWORD{1} << layout.bitCount;
    // Zero means a full table: 16 colours at 4 bits, for example.
    const DWORD colours = coloursUsed == 0 ? maxColours : coloursUsed;
    if (colours > maxColours) return std::nullopt;
    for (DWORD index = 0; index < colours && reader.ok(); ++index) {
      const BYTE blue = reader.byte();
      const BYTE green = reader.byte();
      const BYTE red = reader.byte();
      // Each palette entry takes four bytes; the last is read only to stay in step.
      reader.byte();
      layout.palette.push_back({red, green, blue, 255});
    }
  }
  const auto height = static_cast<std::size_t>(layout.height);
  // The order of these reads matters: the mask rows lie directly after the colour rows. The mask
  // has its own stride, at 1 bit per pixel.
  layout.colourRows = reader.take(rowStride(layout.width, layout.bitCount) * height);
  if (withMask) layout.maskRows = reader.take(rowStride(layout.width, 1) * height);
  if (!reader.ok()) return std::nullopt;
  return layout;
}

// The stored row that holds picture row `y` (0 the top).
std::span<const BYTE> storedRow(std::span<const BYTE> rows, const DibLayout& layout, int bitCount, int y) {
  // In a bottom-up image of 10 rows, picture row 0 is stored row 9.
  const int index = layout.bottomUp ? layout.height - 1 - y : y;
  const std::size_t stride = rowStride(layout.width, bitCount);
  return rows.subspan(static_cast<std::size_t>(index) * stride, stride);
}

// Extracts pixel x from a row packed with the leftmost pixel in the high bits. At 4 bits, x = 3
// starts at bit 12, so the shift is 0 and the result is the low half of byte 1. Valid for depths
// up to 8.
unsigned packedValue(std::span<const BYTE> row, int bitCount, int x) {
  const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bitCount);
  const unsigned shift = 8 - bitCount - bit % 8;
  return (row[bit / 8] >> shift) & ((1u << bitCount) - 1);
}

// False when a palette index points past the colour table.
bool decodeColours(const DibLayout& layout, Image& image) {
  image.width = layout.width;
  image.height = layout.height;
  image.pixels.resize(static_cast<std::size_t>(layout.width) * layout.height);
  for (int y = 0; y < layout.height; ++y) {
    const std::span<const BYTE> row = storedRow(layout.colourRows, layout, layout.bitCount, y);
    for (int x = 0; x < layout.width; ++x) {
      Rgba& pixel = image.pixels[static_cast<std::size_t>(y) * layout.width + x];
      if (layout.bitCount <= 8) {
        const unsigned index = packedValue(row, layout.bitCount, x);
        // The palette can be shorter than the depth allows, so an index may be out of range even
        // though it fits the bit count.
        if (index >= layout.palette.size()) return false;
        pixel = layout.palette[index];
        continue;
      }
      const std::size_t bytesPerPixel = static_cast<std::size_t>(layout.bitCount) / 8;
      const std::span<const BYTE> bgr = row.subspan(static_cast<std::size_t>(x) * bytesPerPixel, bytesPerPixel);
      // Bytes are stored blue, green, red. The fourth byte of a 32-bit pixel is kept as alpha for
      // now; the callers decide whether it counts.
      pixel = {bgr[2], bgr[1], bgr[0], bytesPerPixel == 4 ? bgr[3] : BYTE{255}};
    }
  }
  return true;
}

void applyMask(const DibLayout& layout, Image& image) {
  for (int y = 0; y < layout.height; ++y) {
    const std::span<const BYTE> row = storedRow(layout.maskRows, layout, 1, y);
    for (int x = 0; x < layout.width; ++x) {
      // A set mask bit makes the pixel transparent, a clear one opaque.
      image.pixels[static_cast<std::size_t>(y) * layout.width + x].alpha = packedValue(row, 1, x) ? 0 : 255;
    }
  }
}

}  // namespace

std::optional<Image> decodeBitmap(std::span<const BYTE> dib) {
  const std::optional<DibLayout> layout = readLayout(dib, false);
  Image image;
  if (!layout || !decodeColours(*layout, image)) return std::nullopt;
  // Discards the fourth byte of 32-bit pixels, which would otherwise make a bitmap with zeros
  // there invisible.
  for (Rgba& pixel : image.pixels) pixel.alpha = 255;
  return image;
}

std::optional<Image> decodeIconImage(std::span<const BYTE> dib) {
  const std::optional<DibLayout> layout = readLayout(dib, true);
  Image image;
  if (!layout || !decodeColours(*layout, image)) return std::nullopt;
  const bool ownAlpha =
      layout->bitCount == 32 && std::ranges::any_of(image.pixels, [](const Rgba& pixel) { return pixel.alpha != 0; });
  if (!ownAlpha) applyMask(*layout, image);
  return image;
}

HBITMAP LoadBitmapW(HINSTANCE module, LPCWSTR name) {
  if (module == nullptr) return nullptr;
  return sharedResourceObject(module->bitmaps, FindResourceW(module, name, RT_BITMAP),
                              [](std::span<const BYTE> bytes) { return shared(decodeBitmap(bytes)); });
}
