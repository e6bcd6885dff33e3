// Malformed input must fail cleanly: no read past the bytes, no crash.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/dib_decoder.h"
#include "platform/resources/icons.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_module.h"
#include "tests/platform/resources/resource_test_support.h"
#include "tests/platform/resources/test_resource_ids.h"

namespace {

using Parser = std::function<bool(std::span<const BYTE>)>;

// One embedded resource together with a parser reduced to whether it succeeded, so that different
// result types fit one table.
struct ResourceKind {
  std::string name;
  WORD id;
  LPCWSTR type;
  Parser parses;
  std::size_t alsoWhole = 0;  // a prefix length that is a complete form too (0: none)
};

std::vector<ResourceKind> resourceKinds() {
  // The value is dropped because the tests only ask whether there is one. The same function serves
  // both dialog forms.
  const Parser dialog = [](auto bytes) { return parseDialogTemplate(bytes).has_value(); };
  const Parser icon = [](auto bytes) { return decodeIconImage(bytes).has_value(); };
  return {
      {"ClassicDialog", IDD_CLASSIC, RT_DIALOG, dialog},
      {"ExtendedDialog", IDD_EXTENDED, RT_DIALOG, dialog},
      {"DialogWithClass", IDD_WITH_CLASS, RT_DIALOG, dialog},
      // The menu header alone is an empty menu.
      {"Menu", IDM_TEST, RT_MENU, [](auto bytes) { return parseMenuTemplate(bytes).has_value(); }, 4},
      {"Accelerators", IDA_TEST, RT_ACCELERATOR, [](auto bytes) { return parseAcceleratorTable(bytes).has_value(); }},
      {"Bitmap", IDB_TEST, RT_BITMAP, [](auto bytes) { return decodeBitmap(bytes).has_value(); }},
      {"FourBitIcon", 1, RT_ICON, icon},
      {"ThirtyTwoBitIcon", 2, RT_ICON, icon},
      {"TwentyFourBitIcon", 3, RT_ICON, icon},
      {"IconGroup", IDI_TEST, RT_GROUP_ICON, [](auto bytes) { return chooseGroupIcon(bytes).has_value(); }},
  };
}

// Lets GoogleTest print the kind by name. Without it the fallback would dump the raw bytes of the
// object. It must stay in the namespace of ResourceKind to be found.
void PrintTo(const ResourceKind& kind, std::ostream* out) { *out << kind.name; }

class TruncatedResourceTest : public testing::TestWithParam<ResourceKind> {};

// Each prefix is copied so that AddressSanitizer sees any read past its end.
TEST_P(TruncatedResourceTest, EveryShorterPrefixFails) {
  const std::span<const BYTE> whole = testResource(GetParam().id, GetParam().type);
  ASSERT_FALSE(whole.empty());
  // The whole resource must parse, or the failures of its prefixes would prove nothing.
  ASSERT_TRUE(GetParam().parses(whole));
  // Runs from the empty prefix to one byte less than the whole. A resource with surplus bytes at
  // its end would fail here, because it would still parse without them.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    // The test for 0 is needed because alsoWhole is 0 for kinds without a shorter form. Without it
    // their empty prefix would be skipped too.
    if (length == GetParam().alsoWhole && length != 0) continue;
    const std::vector<BYTE> prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_FALSE(GetParam().parses(prefix)) << "prefix of " << length << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, TruncatedResourceTest, testing::ValuesIn(resourceKinds()),
                         [](const auto& info) { return info.param.name; });

struct BadBytes {
  std::string name;
  std::vector<BYTE> bytes;
};

void PrintTo(const BadBytes& bad, std::ostream* out) { *out << bad.name; }

// The inputs are complete .res files, not single resources: an entry starts with its data size and
// header size, followed by type, name and the fixed fields.
class MalformedResFileTest : public testing::TestWithParam<BadBytes> {};

TEST_P(MalformedResFileTest, IsRefused) { EXPECT_EQ(loadResourceModule(GetParam().bytes), nullptr); }

// Takes the bytes by value, so the caller's vector stays as it was. The length should not exceed
// the size, since resize would then add zeros instead of cutting.
std::vector<BYTE> cut(std::vector<BYTE> bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

// Each case breaks one rule of the entry layout. The smallest header is 32 bytes, so 30 bytes end
// inside its fields and a header size of 8 covers only the two sizes. For DataSizeWrapsAround,
// 0xFFFFFFF0 + 32 is 0x10 in 32 bits, which would seem to fit; a bounds check must not rely on
// such a sum. In SecondEntryCutShort the first data ends at 34, the next entry starts at 36, and
// two bytes are too few for a header.
INSTANTIATE_TEST_SUITE_P(ResFiles, MalformedResFileTest,
                         testing::Values(BadBytes{"HeaderCutShort", cut(resFile(2, 32, {1, 2}), 7)},
                                         BadBytes{"FieldsCutShort", cut(resFile(2, 32, {1, 2}), 30)},
                                         BadBytes{"HeaderSizeBelowItsFields", resFile(2, 8, {1, 2})},
                                         BadBytes{"HeaderSizePastTheEnd", resFile(0, 0x1000, {})},
                                         BadBytes{"DataPastTheEnd", resFile(100, 32, {1, 2})},
                                         BadBytes{"DataSizeWrapsAround", resFile(0xFFFFFFF0, 32, {1, 2})},
                                         BadBytes{"NameNotTerminated",
                                                  Bytes{}.dword(0).dword(32).word(0xFFFF).word(10).text(u"AB").data},
                                         BadBytes{"SecondEntryCutShort", cut(resFile(2, 32, {1, 2, 0, 0, 1, 0}), 38)}),
                         [](const auto& info) { return info.param.name; });

// The counterpart of the cases above: the same entry without damage loads, so their refusal comes
// from the damage and not from resFile.
TEST(MalformedResFileTest, WellFormedEntryLoads) {
  const HINSTANCE module = loadResourceModule(resFile(2, 32, {1, 2}));
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(SizeofResource(module, FindResourceW(module, MAKEINTRESOURCEW(7), RT_RCDATA)), 2u);
  freeResourceModule(module);
}

// Writes 40 header bytes whatever headerSize claims, so a wrong size changes only the declared
// value. The body stands for everything after the header: colour table, pixel rows and, for icons,
// the mask.
std::vector<BYTE> dib(DWORD headerSize, std::int32_t width, std::int32_t height, WORD planes, WORD bitCount,
                      DWORD compression, DWORD colours, std::size_t bodyBytes) {
  Bytes bytes;
  bytes.dword(headerSize).dword(static_cast<DWORD>(width)).dword(static_cast<DWORD>(height));
  bytes.word(planes).word(bitCount).dword(compression).dword(0).dword(0).dword(0).dword(colours).dword(0);
  bytes.data.resize(bytes.data.size() + bodyBytes, 0x55);  // palette index 5 in every 4-bit pixel
  return bytes.data;
}

class MalformedBitmapTest : public testing::TestWithParam<BadBytes> {};

// Both decoders get the same bytes, so a case must be wrong for a bitmap and for an icon alike.
TEST_P(MalformedBitmapTest, IsRefused) {
  EXPECT_FALSE(decodeBitmap(GetParam().bytes));
  EXPECT_FALSE(decodeIconImage(GetParam().bytes));
}

// The bodies are long enough that the named fault, not missing data, is what remains to be
// refused. RunLengthCompressed has 1100 bytes, where a full table of 256 colours takes 1024. One
// bit per pixel allows two colours, so three are too many. In IndexPastTheColourTable the table
// has entries 0 and 1, but the filling makes the pixels ask for entry 5.
INSTANTIATE_TEST_SUITE_P(Dibs, MalformedBitmapTest,
                         testing::Values(BadBytes{"HeaderSizeTooSmall", dib(12, 1, 2, 1, 24, 0, 0, 16)},
                                         BadBytes{"SixteenBitsPerPixel", dib(40, 1, 2, 1, 16, 0, 0, 16)},
                                         BadBytes{"RunLengthCompressed", dib(40, 1, 2, 1, 8, 1, 0, 1100)},
                                         BadBytes{"TwoPlanes", dib(40, 1, 2, 1 + 1, 24, 0, 0, 16)},
                                         BadBytes{"ZeroWidth", dib(40, 0, 2, 1, 24, 0, 0, 16)},
                                         BadBytes{"NegativeWidth", dib(40, -1, 2, 1, 24, 0, 0, 16)},
                                         BadBytes{"ZeroHeight", dib(40, 1, 0, 1, 24, 0, 0, 16)},
                                         BadBytes{"HugeSides", dib(40, 0x7FFFFFFF, 0x7FFFFFFE, 1, 32, 0, 0, 16)},
                                         BadBytes{"MoreColoursThanBitsAllow", dib(40, 1, 2, 1, 1, 0, 3, 100)},
                                         BadBytes{"IndexPastTheColourTable", dib(40, 1, 2, 1, 4, 0, 2, 8 + 16)}),
                         [](const auto& info) { return info.param.name; });

// The height in an icon's header counts the colour rows and the mask rows together, so it must be
// even and positive. Height 2 is an icon one pixel high: its 24-bit row takes 3 bytes filled up to
// 4, its mask row 1 bit filled up to 4 bytes, which is exactly the body of 8.
TEST(MalformedIconTest, HeightMustCountTheMaskRows) {
  EXPECT_FALSE(decodeIconImage(dib(40, 1, 3, 1, 24, 0, 0, 64)));
  EXPECT_FALSE(decodeIconImage(dib(40, 1, -2, 1, 24, 0, 0, 64)));
  EXPECT_TRUE(decodeIconImage(dib(40, 1, 2, 1, 24, 0, 0, 8)));
}

TEST(MalformedIconTest, GroupMustListIcons) {
  // The second word is the type, where 1 means icons and 2 cursors. The entry itself is complete,
  // so only the type speaks against this group.
  EXPECT_FALSE(chooseGroupIcon(Bytes{}.word(0).word(2).word(1).raw({32, 32, 0, 0, 1, 0, 4, 0, 0, 0, 0, 0, 1, 0}).data));
  // The type is right here, but a group without entries leaves nothing to choose.
  EXPECT_FALSE(chooseGroupIcon(Bytes{}.word(0).word(1).word(0).data));
}

TEST(MalformedTemplateTest, UnknownClassNumberFails) {
  const std::vector<BYTE> bytes = Bytes{}
                                      .dword(0)
                                      .dword(0)
                                      .word(1)
                                      .word(0)
                                      .word(0)
                                      .word(1)
                                      .word(1)
                                      .word(0)
                                      .word(0)
                                      .word(0)
                                      .word(0)  // align the item
                                      .dword(0)
                                      .dword(0)
                                      .word(0)
                                      .word(0)
                                      .word(1)
                                      .word(1)
                                      .word(1)
                                      .word(0xFFFF)
                                      .word(0x0090)
                                      .word(0)
                                      .word(0)
                                      .data;
  EXPECT_FALSE(parseDialogTemplate(bytes));
}

TEST(MalformedTemplateTest, MenuOfAnotherVersionFails) {
  // The first word is the version. The classic form parsed by parseMenuTemplate has 0 there, so 1
  // must be refused before the rest is read as classic items.
  EXPECT_FALSE(parseMenuTemplate(Bytes{}.word(1).word(4).dword(0).word(0x80).word(1).text(u"A").data));
}

TEST(MalformedTemplateTest, MenuNestedTooDeepFails) {
  Bytes bytes;
  bytes.word(0).word(0);
  // 0x90 joins the popup flag 0x10 with the end flag 0x80, so each popup is the last item of its
  // level and the next item lies one level deeper. The single item after the loop closes all 100
  // levels. Nothing is cut short, so the depth is the reason to refuse.
  for (int level = 0; level < 100; ++level) bytes.word(0x90).text(u"P");
  bytes.word(0x80).word(1).text(u"A");
  EXPECT_FALSE(parseMenuTemplate(bytes.data));
}

// The block claims a first string of 50 characters but holds two. The module still loads, because
// the lengths inside a block matter only when a string is read.
TEST(MalformedStringTableTest, LengthPastTheBlockGivesNothing) {
  const std::vector<BYTE> block = Bytes{}.word(50).word(u'A').word(u'B').data;
  Bytes file;
  // A complete 32-byte entry header made by hand: type 6 is a string table, and name 1 is the
  // block with strings 0 to 15.
  file.dword(static_cast<DWORD>(block.size())).dword(32).word(0xFFFF).word(6).word(0xFFFF).word(1);
  file.dword(0).word(0x30).word(0x409).dword(0).dword(0);
  file.data.insert(file.data.end(), block.begin(), block.end());
  const HINSTANCE module = loadResourceModule(file.data);
  ASSERT_NE(module, nullptr);
  char16_t buffer[8] = {u'#'};
  EXPECT_EQ(LoadStringW(module, 0, buffer, 8), 0);
  // The buffer began with '#', so this shows that a failed load still writes the terminator.
  EXPECT_EQ(buffer[0], u'\0');
  // String 1 can be reached only by stepping over the 50 characters of string 0, which also leads
  // past the block.
  EXPECT_EQ(LoadStringW(module, 1, buffer, 8), 0);
  freeResourceModule(module);
}

}  // namespace
