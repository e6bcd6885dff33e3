// The lines a list box shares with its snapshots: they read as a vector of
// texts would after the same edits, and a copy taken before an edit keeps
// what it saw.

#include "platform/screen/shared_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::u16string> asVector(const SharedLines& lines) { return {lines.begin(), lines.end()}; }

void expectSame(const SharedLines& lines, const std::vector<std::u16string>& model) {
  ASSERT_EQ(lines.size(), model.size());
  EXPECT_EQ(lines.empty(), model.empty());
  EXPECT_EQ(asVector(lines), model);
  for (std::size_t i = 0; i < model.size(); i += 97) EXPECT_EQ(lines[i], model[i]) << i;
}

// Inserts and erases at random places, enough to split and empty many blocks,
// checking against a vector after each batch and keeping every tenth copy.
TEST(SharedLines, EditsReadAsOnAVectorAndCopiesKeepWhatTheySaw) {
  std::mt19937 random(7);
  SharedLines lines;
  std::vector<std::u16string> model;
  std::vector<std::pair<SharedLines, std::vector<std::u16string>>> copies;
  for (int round = 0; round < 60; ++round) {
    bool growing = round % 20 < 14;
    for (int edit = 0; edit < 200; ++edit) {
      if (growing || model.empty()) {
        std::size_t at = std::uniform_int_distribution<std::size_t>(0, model.size())(random);
        std::u16string line = u"line " + std::u16string(1, static_cast<char16_t>(u'a' + round % 26)) +
                              std::u16string(static_cast<std::size_t>(edit % 5), u'x');
        lines.insert(at, line);
        model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), line);
      } else {
        std::size_t at = std::uniform_int_distribution<std::size_t>(0, model.size() - 1)(random);
        lines.erase(at);
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
    SCOPED_TRACE(round);
    expectSame(lines, model);
    if (round % 10 == 0) copies.emplace_back(lines, model);
  }
  for (const auto& [copy, seen] : copies) expectSame(copy, seen);
  lines.clear();
  expectSame(lines, {});
}

TEST(SharedLines, EqualWhenTheLinesAreWhereverTheyAreKept) {
  std::vector<std::u16string> many;
  many.reserve(1000);
  for (int i = 0; i < 1000; ++i) many.push_back(u"n" + std::u16string(static_cast<std::size_t>(i % 7), u'7'));
  SharedLines whole(many);
  EXPECT_EQ(SharedLines(whole), whole);
  SharedLines edited = whole;
  edited.erase(500);
  EXPECT_NE(edited, whole);
  edited.insert(500, many[500]);
  EXPECT_EQ(edited, whole) << "the same lines in other blocks";
  edited.erase(0);
  edited.insert(0, u"other");
  EXPECT_NE(edited, whole);
  EXPECT_EQ((SharedLines{u"a", u"b"}), (SharedLines{u"a", u"b"}));
  EXPECT_EQ(SharedLines(), SharedLines(std::vector<std::u16string>{}));
}

}  // namespace
