/*
 * Decodes the embedded test icons and bitmaps and compares every pixel with a formula that gives
 * the expected colour at x, y. Some tests go through the load functions, which pick the resource
 * and share the handle between calls, and others hand bytes straight to the decoders. Pixel 0, 0
 * is the top left corner whatever the row order in the stored bytes. The icon cases cover alpha
 * taken from the pixels and alpha taken from the mask.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/resources/dib_decoder.h"
#include "platform/resources/icons.h"
#include "platform/resources/resource_module.h"
#include "tests/platform/resources/resource_test_support.h"
#include "tests/platform/resources/test_resource_ids.h"

namespace {

// The pictures of make_test_images.py, pixel by pixel.
Rgba fourBitIconPixel(int x, int y) {
  // Two neighbouring pixels share a palette index, and each row shifts the pattern by one. At x 6,
  // y 15 the index is (3 + 15) % 16 = 2, which gives red 32, green 223 and blue 74. The four
  // columns on the left are transparent but keep their colours.
  const int index = (x / 2 + y) % 16;
  return {static_cast<BYTE>(index * 16), static_cast<BYTE>(255 - index * 16), static_cast<BYTE>(index * 37 % 256),
          static_cast<BYTE>(x < 4 ? 0 : 255)};
}

// The alpha comes from the caller because the two pictures that share these colours differ only in
// transparency.
Rgba trueColourIconPixel(int x, int y, BYTE alpha) {
  return {static_cast<BYTE>(x * 16), static_cast<BYTE>(y * 16), 0x80, alpha};
}

void expectImage(const Image& image, int width, int height, const std::function<Rgba(int, int)>& pixel) {
  // The size checks come first so that the loops below stay inside the image. ASSERT stops at the
  // first wrong pixel, so a bad image gives one message and not hundreds.
  ASSERT_EQ(image.width, width);
  ASSERT_EQ(image.height, height);
  ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(image.at(x, y), pixel(x, y)) << "at " << x << ", " << y;
    }
  }
}

TEST(IconTest, LoadsTheStandardSizeImageOfTheGroup) {
  // The result is the number of the chosen RT_ICON resource, not a position in the group.
  EXPECT_EQ(chooseGroupIcon(testResource(IDI_TEST, RT_GROUP_ICON)), WORD{1});
  const HICON icon = LoadIconW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDI_TEST));
  ASSERT_NE(icon, nullptr);
  expectImage(*icon->image, 32, 32, fourBitIconPixel);
  EXPECT_EQ(LoadIconW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDI_TEST)), icon);
}

TEST(IconTest, ThirtyTwoBitImageKeepsItsOwnAlpha) {
  const std::optional<Image> image = decodeIconImage(testResource(2, RT_ICON));
  ASSERT_TRUE(image);
  // Alpha runs from 15 in column 0 to 255 in column 15, so values between clear and opaque must
  // survive decoding.
  expectImage(*image, 16, 16, [](int x, int y) { return trueColourIconPixel(x, y, static_cast<BYTE>(x * 16 + 15)); });
}

TEST(IconTest, TwentyFourBitImageTakesTheMask) {
  const HICON icon = LoadIconW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDI_TRUE_COLOUR));
  ASSERT_NE(icon, nullptr);
  // The mask clears the diagonal. Those pixels get alpha 0 but must keep their colour.
  expectImage(*icon->image, 16, 16, [](int x, int y) { return trueColourIconPixel(x, y, x == y ? 0 : 255); });
}

TEST(IconTest, MissingIconIsNull) {
  // IDB_TEST exists, but as a bitmap: the lookup must match the type as well as the number.
  EXPECT_EQ(LoadIconW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDB_TEST)), nullptr);
  EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(IDI_TEST)), nullptr);
}

TEST(BitmapTest, LoadsABottomUpBitmapWithPaddedRows) {
  const HBITMAP bitmap = LoadBitmapW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDB_TEST));
  ASSERT_NE(bitmap, nullptr);
  // Red grows with x and green with y, so swapped rows or columns would show as wrong colours.
  expectImage(*bitmap->image, 5, 3, [](int x, int y) {
    return Rgba{static_cast<BYTE>(x * 50), static_cast<BYTE>(y * 100), 200, 255};
  });
  EXPECT_EQ(LoadBitmapW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDB_TEST)), bitmap);
  EXPECT_EQ(LoadBitmapW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDI_TEST)), nullptr);
}

TEST(BitmapTest, DecodesATopDownPaletteBitmap) {
  // A 40-byte header for 3 by 2 pixels with one bit each. The height of -2 says that the top row
  // is stored first. The highest bit is the leftmost pixel: 0xA0 is 1010 0000, so its first three
  // bits give 1 0 1. Each row is filled up to four bytes.
  const std::vector<BYTE> dib =
      Bytes{}
          .dword(40)
          .dword(3)
          .dword(static_cast<DWORD>(-2))
          .word(1)
          .word(1)
          .dword(0)
          .dword(0)
          .dword(0)
          .dword(0)
          .dword(2)
          .dword(0)
          .raw({0, 0, 0, 0, 0x30, 0x20, 0x10, 0})  // black, then red 0x10 green 0x20 blue 0x30
          .raw({0xA0, 0, 0, 0})                    // top row: 1 0 1
          .raw({0x40, 0, 0, 0})                    // 0 1 0
          .data;
  const std::optional<Image> image = decodeBitmap(dib);
  ASSERT_TRUE(image);
  const Rgba lit{0x10, 0x20, 0x30, 255};
  const Rgba dark{0, 0, 0, 255};
  expectImage(*image, 3, 2, [&](int x, int y) { return (x + y) % 2 == 0 ? lit : dark; });
}

}  // namespace
