/*
 * Loads the embedded accelerator table and compares its entries, order included, with a
 * handwritten list. Repeated loads must give one shared handle, while an unknown number or a null
 * module gives nullptr.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/resources/accelerator_table.h"
#include "platform/resources/resource_module.h"
#include "tests/platform/resources/test_resource_ids.h"

namespace {

TEST(AcceleratorTest, LoadsEveryEntryOfTheTable) {
  const HACCEL table = LoadAcceleratorsW(loadEmbeddedResources(), MAKEINTRESOURCEW(IDA_TEST));
  ASSERT_NE(table, nullptr);
  const std::vector<AcceleratorEntry> expected = {
      {FVIRTKEY | FNOINVERT | FCONTROL, 'A', 32774},
      {FVIRTKEY | FSHIFT | FALT, 'Q', 40000},
      {0, 2, 7},  // "^B": the control character, not a virtual key
  };
  EXPECT_EQ(table->table.entries, expected);
}

TEST(AcceleratorTest, SharesTheTableAndFindsNoOther) {
  const HINSTANCE module = loadEmbeddedResources();
  // Compares the handles, not the entries: a second copy with equal contents would fail here.
  EXPECT_EQ(LoadAcceleratorsW(module, MAKEINTRESOURCEW(IDA_TEST)),
            LoadAcceleratorsW(module, MAKEINTRESOURCEW(IDA_TEST)));
  EXPECT_EQ(LoadAcceleratorsW(module, MAKEINTRESOURCEW(3)), nullptr);
  EXPECT_EQ(LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(IDA_TEST)), nullptr);
}

}  // namespace
