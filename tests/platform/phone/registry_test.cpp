/*
 * Writes registry values under one test key and reads them back as numbers or text, expecting S_OK
 * on success and something else on failure. The fixture deletes the two shared value names after
 * every test, so no test starts with what another one wrote. The text cases are table driven:
 * their fixture derives from the plain one and so inherits the cleanup and the guarded read
 * helper.
 */
#include "platform/phone/registry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr WCHAR kKey[] = u"Test\\Store";
constexpr WCHAR kNumber[] = u"Number";
constexpr WCHAR kText[] = u"Text";

class RegistryTest : public ::testing::Test {
protected:
  // The results are ignored because a test may have written only one of the two values, or
  // neither, and deleting a missing value does not return S_OK.
  void TearDown() override {
    RegistryDeleteValue(HKEY_LOCAL_MACHINE, kKey, kNumber);
    RegistryDeleteValue(HKEY_LOCAL_MACHINE, kKey, kText);
  }

  // Tells the call that the buffer is one character shorter than it is. With bufferChars 32 the
  // string holds 33 characters, and the '#' at index 32 must survive.
  static std::u16string readText(UINT bufferChars) {
    std::u16string buffer(bufferChars + 1, u'#');  // one spare to catch a write past the end
    EXPECT_EQ(RegistryGetString(HKEY_LOCAL_MACHINE, kKey, kText, buffer.data(), bufferChars), S_OK);
    EXPECT_EQ(buffer[bufferChars], u'#') << "wrote past the buffer";
    // Going through c_str() ends the result at the first terminator, so the '#' filling behind it
    // is not compared.
    return buffer.c_str();
  }
};

TEST_F(RegistryTest, DwordRoundTripsAndOverwrites) {
  DWORD data = 0;
  ASSERT_EQ(RegistrySetDWORD(HKEY_LOCAL_MACHINE, kKey, kNumber, 0x20010000u), S_OK);
  ASSERT_EQ(RegistryGetDWORD(HKEY_LOCAL_MACHINE, kKey, kNumber, &data), S_OK);
  EXPECT_EQ(data, 0x20010000u);
  RegistrySetDWORD(HKEY_LOCAL_MACHINE, kKey, kNumber, 7);
  ASSERT_EQ(RegistryGetDWORD(HKEY_LOCAL_MACHINE, kKey, kNumber, &data), S_OK);
  EXPECT_EQ(data, 7u);
}

struct TextCase {
  const char* name;
  std::u16string stored;
  UINT bufferChars;
  std::u16string read;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one from RegistryTest.
class RegistryTextTest : public RegistryTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(RegistryTextTest, CopiesAtMostBufferLessOneCharacters) {
  const TextCase& c = GetParam();
  RegistrySetString(HKEY_LOCAL_MACHINE, kKey, kText, c.stored.c_str());
  EXPECT_EQ(readText(c.bufferChars), c.read);
}

// Longer than the 31 characters that fit a buffer of 32 with the terminator. Its prefixes test
// both sides of that limit: 31 characters come back whole, 32 lose one and 40 lose nine.
const std::u16string k40Digits = u"1234567890123456789012345678901234567890";

INSTANTIATE_TEST_SUITE_P(
    Cuts, RegistryTextTest,
    ::testing::Values(TextCase{"Short", u"501234567", 32, u"501234567"}, TextCase{"Empty", u"", 32, u""},
                      TextCase{"Exactly31", k40Digits.substr(0, 31), 32, k40Digits.substr(0, 31)},
                      TextCase{"Exactly32CutTo31", k40Digits.substr(0, 32), 32, k40Digits.substr(0, 31)},
                      TextCase{"LongCutTo31", k40Digits, 32, k40Digits.substr(0, 31)},
                      TextCase{"OneCharBufferHoldsOnlyTheEnd", u"501", 1, u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistryTest, MissingValuesAndWrongTypesFailAndLeaveTheOutputAlone) {
  RegistrySetDWORD(HKEY_LOCAL_MACHINE, kKey, kNumber, 1);
  RegistrySetString(HKEY_LOCAL_MACHINE, kKey, kText, u"501");
  // A value that the test never stores, so the check after the four failed reads shows that none
  // of them wrote to data.
  DWORD data = 0xABCD;
  WCHAR buffer[32] = u"untouched";

  EXPECT_NE(RegistryGetDWORD(HKEY_LOCAL_MACHINE, kKey, u"Missing", &data), S_OK);
  EXPECT_NE(RegistryGetDWORD(HKEY_LOCAL_MACHINE, u"Test\\Other", kNumber, &data), S_OK) << "other key";
  EXPECT_NE(RegistryGetDWORD(reinterpret_cast<HKEY>(std::uintptr_t{1}), kKey, kNumber, &data), S_OK) << "other root";
  EXPECT_NE(RegistryGetDWORD(HKEY_LOCAL_MACHINE, kKey, kText, &data), S_OK) << "text read as a number";
  EXPECT_EQ(data, 0xABCDu);

  EXPECT_NE(RegistryGetString(HKEY_LOCAL_MACHINE, kKey, u"Missing", buffer, 32), S_OK);
  EXPECT_NE(RegistryGetString(HKEY_LOCAL_MACHINE, kKey, kNumber, buffer, 32), S_OK) << "number read as text";
  // With size 0 not even the terminator fits, so the call must fail. Size 1 is different: it
  // succeeds with an empty text.
  EXPECT_NE(RegistryGetString(HKEY_LOCAL_MACHINE, kKey, kText, buffer, 0), S_OK) << "no room for the end";
  EXPECT_EQ(std::u16string(buffer), u"untouched");
}

// A name holds one value whatever its type, so the text takes the place of the number instead of
// standing beside it.
TEST_F(RegistryTest, WritingTheOtherTypeReplacesTheValue) {
  RegistrySetDWORD(HKEY_LOCAL_MACHINE, kKey, kNumber, 1);
  RegistrySetString(HKEY_LOCAL_MACHINE, kKey, kNumber, u"now text");
  DWORD data = 0;
  EXPECT_NE(RegistryGetDWORD(HKEY_LOCAL_MACHINE, kKey, kNumber, &data), S_OK);
  WCHAR buffer[32];
  ASSERT_EQ(RegistryGetString(HKEY_LOCAL_MACHINE, kKey, kNumber, buffer, 32), S_OK);
  EXPECT_EQ(std::u16string(buffer), u"now text");
}

TEST_F(RegistryTest, DeletedValuesAreMissing) {
  RegistrySetDWORD(HKEY_LOCAL_MACHINE, kKey, kNumber, 1);
  EXPECT_EQ(RegistryDeleteValue(HKEY_LOCAL_MACHINE, kKey, kNumber), S_OK);
  DWORD data = 0;
  EXPECT_NE(RegistryGetDWORD(HKEY_LOCAL_MACHINE, kKey, kNumber, &data), S_OK);
  EXPECT_NE(RegistryDeleteValue(HKEY_LOCAL_MACHINE, kKey, kNumber), S_OK);
}

}  // namespace
