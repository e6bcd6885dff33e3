// find against the plain scan, on random lists changed by random adds and erases.
#include "lists/number_index.h"
#include "lists/number_list.h"
#include "tests/support/temporary_data_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Mostly a few texts, several of them prefixed forms of others, so that copies and
// matches through either prefix are common; sometimes one of a thousand others, so
// that the index grows and its slots collide.
std::u16string randomNumber(std::mt19937& random) {
  static const std::u16string prefixes[] = {u"", u"", u"+48", u"32", u"+48+48", u"3232"};
  static const std::u16string bodies[] = {u"5012", u"501234567", u"3250", u"+4850", u"77", u""};
  std::uniform_int_distribution<std::size_t> pick(0, 5);
  std::u16string body = bodies[pick(random)];
  if (pick(random) < 2) {
    for (int digit = 0; digit < 3; ++digit) body += static_cast<char16_t>(u'0' + pick(random));
  }
  return prefixes[pick(random)] + body;
}

void expectFindAgrees(const NumberList& list, std::mt19937& random) {
  std::u16string incoming = randomNumber(random);
  ASSERT_EQ(list.find(incoming), scanForNumber(list, incoming));
}

TEST(NumberIndexProperty, FindAgreesWithThePlainScan) {
  TemporaryDataFolder folder;
  std::mt19937 random(20261222);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    NumberList list(u"Documents and Settings/P", nullptr, u"P");
    for (int step = 0; step < 400; ++step) {
      std::int32_t before = static_cast<std::int32_t>(list.count());
      if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
        std::int32_t index = std::uniform_int_distribution<std::int32_t>(-1, before)(random);
        bool inside = index >= 0 && index < before;
        ASSERT_EQ(list.eraseAt(index), inside);
        ASSERT_EQ(static_cast<std::int32_t>(list.count()), before - (inside ? 1 : 0));
      } else {
        list.add(randomNumber(random));
      }
      expectFindAgrees(list, random);
    }
    list.save();
    list.load();  // rebuilt through load's own duplicate rule
    for (int probe = 0; probe < 50; ++probe) expectFindAgrees(list, random);
  }
}

}  // namespace
