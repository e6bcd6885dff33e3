/*
 * Finds, loads and measures resources in the embedded module and in small modules built from
 * bytes, and reads strings from the string table. A lookup goes from FindResourceW to LoadResource
 * and LockResource, with SizeofResource giving the length that belongs to the pointer. The
 * embedded module is shared and also serves as the process module, while modules loaded by a test
 * are freed by that test. The string tests cover missing ids, cut copies and direct access to the
 * stored text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources/resource_module.h"
#include "tests/platform/resources/resource_test_support.h"
#include "tests/platform/resources/test_resource_ids.h"

namespace {

// Copies the bytes, so the result does not depend on the module staying loaded. The resource must
// not be null, which is why the tests check it first.
std::vector<BYTE> bytesOf(HINSTANCE module, HRSRC resource) {
  const auto* first = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
  return {first, first + SizeofResource(module, resource)};
}

TEST(ResourceModuleTest, EmbeddedResourcesAreTheProcessModule) {
  const HINSTANCE module = loadEmbeddedResources();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(loadEmbeddedResources(), module);
  EXPECT_EQ(GetModuleHandleW(nullptr), module);
  EXPECT_EQ(GetModuleHandleW(u"other.dll"), nullptr);
}

TEST(ResourceModuleTest, FindsNamedTypeAndNameWithoutRegardToCase) {
  const HINSTANCE module = loadEmbeddedResources();
  // FindResourceW takes the name before the type.
  const HRSRC marker = FindResourceW(module, u"HI_RES_AWARE", u"CEUX");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(bytesOf(module, marker), (std::vector<BYTE>{1, 0}));
  // The same handle must come back, so the lookup ignores case and does not find a second entry.
  EXPECT_EQ(FindResourceW(module, u"hi_res_aware", u"ceux"), marker);
  EXPECT_EQ(FindResourceW(module, u"HI_RES", u"CEUX"), nullptr);
  EXPECT_EQ(FindResourceW(module, u"HI_RES_AWARE", RT_RCDATA), nullptr);
}

TEST(ResourceModuleTest, FindsNumberedResources) {
  const HINSTANCE module = loadEmbeddedResources();
  const HRSRC bytes = FindResourceW(module, MAKEINTRESOURCEW(IDR_BYTES), RT_RCDATA);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytesOf(module, bytes), (std::vector<BYTE>{102, 0, 2, 0, 0xFE, 0xFF}));
  EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(IDR_BYTES), RT_DIALOG), nullptr);
  EXPECT_EQ(FindResourceW(module, MAKEINTRESOURCEW(999), RT_RCDATA), nullptr);
  // Text made of digits is still a name and does not match a numbered resource.
  EXPECT_EQ(FindResourceW(module, u"102", RT_RCDATA), nullptr);
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(IDR_BYTES), RT_RCDATA), nullptr);
  EXPECT_EQ(LoadResource(module, nullptr), nullptr);
  EXPECT_EQ(SizeofResource(module, nullptr), 0u);
}

TEST(ResourceModuleTest, PointerIntoAResourceGivesTheRestOfIt) {
  const std::span<const BYTE> bytes = testResource(IDR_BYTES, RT_RCDATA);
  ASSERT_EQ(bytes.size(), 6u);
  const std::span<const BYTE> whole = resourceBytesFrom(bytes.data());
  EXPECT_EQ(whole.data(), bytes.data());
  EXPECT_EQ(whole.size(), 6u);
  // A pointer into the middle gives what is left: 6 bytes less the 4 before it.
  EXPECT_EQ(resourceBytesFrom(bytes.data() + 4).size(), 2u);
  const BYTE elsewhere = 0;
  // An address outside the loaded resources gives an empty span, not an error.
  EXPECT_TRUE(resourceBytesFrom(&elsewhere).empty());
}

TEST(ResourceModuleTest, LoadedModulesAreSeparateAndCanBeFreed) {
  const std::vector<BYTE> file = resFile(2, 0x20, {0xAB, 0xCD});
  const HINSTANCE module = loadResourceModule(file);
  ASSERT_NE(module, nullptr);
  EXPECT_NE(module, loadEmbeddedResources());
  const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(7), RT_RCDATA);
  ASSERT_NE(resource, nullptr);
  EXPECT_EQ(bytesOf(module, resource), (std::vector<BYTE>{0xAB, 0xCD}));
  // Kept past freeResourceModule on purpose, but from then on used only as an address to look up,
  // never read through.
  const void* data = LockResource(LoadResource(module, resource));
  EXPECT_EQ(resourceBytesFrom(data).size(), 2u);
  freeResourceModule(module);
  EXPECT_TRUE(resourceBytesFrom(data).empty());
  // Loading and freeing another module must leave the process module unchanged.
  EXPECT_EQ(GetModuleHandleW(nullptr), loadEmbeddedResources());
}

struct StringCase {
  UINT id;
  std::u16string text;
};

void PrintTo(const StringCase& string, std::ostream* out) { *out << "string " << string.id; }

class LoadStringTest : public testing::TestWithParam<StringCase> {};

TEST_P(LoadStringTest, CopiesTheWholeStringWhenItFits) {
  std::u16string buffer(64, u'#');
  const int length = LoadStringW(loadEmbeddedResources(), GetParam().id, buffer.data(), 64);
  EXPECT_EQ(length, static_cast<int>(GetParam().text.size()));
  EXPECT_EQ(buffer.c_str(), GetParam().text);
}

// Strings lie in blocks of 16, and the block number is id / 16 + 1. So 15 ends block 1 and 16
// starts block 2. The last id asks for block 0x10001, which does not fit in 16 bits; cut down it
// would become 1, a block that exists.
INSTANTIATE_TEST_SUITE_P(StringTable, LoadStringTest,
                         testing::Values(StringCase{1, u"Tervalo"}, StringCase{2, u"Zażółć"},
                                         StringCase{15, u"Last of the first block"},
                                         StringCase{16, u"First of the second block"}, StringCase{103, u"Minimize"},
                                         StringCase{104, u"Options"},
                                         // missing: in a present block, in a missing block, past every block
                                         StringCase{3, u""}, StringCase{17, u""}, StringCase{0x10000 * 16, u""}),
                         [](const testing::TestParamInfo<StringCase>& info) {
                           // The id makes the test name, so an id may appear only once in the
                           // list.
                           return "id" + std::to_string(info.param.id);
                         });

TEST(LoadStringLimitsTest, CutsToTheBufferAndTerminates) {
  char16_t buffer[4] = {u'#', u'#', u'#', u'#'};
  // Four characters hold three of the text and the terminator, and the returned length leaves the
  // terminator out.
  EXPECT_EQ(LoadStringW(loadEmbeddedResources(), 103, buffer, 4), 3);
  EXPECT_EQ(std::u16string(buffer), u"Min");
  EXPECT_EQ(LoadStringW(loadEmbeddedResources(), 103, buffer, 1), 0);
  EXPECT_EQ(buffer[0], u'\0');
  EXPECT_EQ(LoadStringW(loadEmbeddedResources(), 103, nullptr, 4), 0);
  EXPECT_EQ(LoadStringW(nullptr, 103, buffer, 4), 0);
}

TEST(LoadStringLimitsTest, ZeroLengthBufferReceivesPointerToTheText) {
  LPCWSTR text = nullptr;
  // A size of 0 changes what the buffer argument means: it is then the address of a pointer that
  // receives the place of the text inside the resource. Nothing is copied.
  const int length = LoadStringW(loadEmbeddedResources(), 104, reinterpret_cast<LPWSTR>(&text), 0);
  ASSERT_EQ(length, 7);
  // The length is given because strings in the table are stored with a length and need not end in
  // a terminator.
  EXPECT_EQ(std::u16string_view(text, 7), u"Options");
}

}  // namespace
