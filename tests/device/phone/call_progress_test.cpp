// One call followed on a real line: when it rings for the program, and what the
// transcript says as it moves, whatever became of the operations asked of it.

#include "device/phone/call_progress.h"
#include "device/session/transcript_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Phase = CallProgress::Phase;

// What happens to the call, in order.
struct Step {
  // Only Ring reads number and only Move reads phase; the other kinds carry nothing. Replied and
  // Refused are the two answers to one hang-up request, and both go to rejectionReplied, as true
  // and false.
  enum What { Ring, Act, Rejecting, Replied, Refused, Move } what;
  const char* number = "";     // Ring
  Phase phase = Phase::Other;  // Move
};

Step ring(const char* number) { return {Step::Ring, number}; }
// The fields are filled by position, so the empty number has to be there for the phase to land in
// its own field.
Step move(Phase phase) { return {Step::Move, "", phase}; }
const Step act{Step::Act}, rejecting{Step::Rejecting}, replied{Step::Replied}, refused{Step::Refused};

// A step that yields no event adds nothing to told, so told can be shorter than steps: ringing
// twice with the same number gives two steps and one line.
struct Row {
  const char* name;
  Phase first;
  std::vector<Step> steps;
  std::vector<std::string> told;
  const char* ringingWith;  // the number it rings with for the program at the end; null: none
};

TEST(CallProgressTest, ItRingsForTheProgramAndEachMoveIsToldWhateverBecameOfTheOperations) {
  // Rows come in pairs where order matters. With act, rejecting, replied, Ended or act, rejecting,
  // Ended, replied the lines are the same, "ring 1" and "rejected"; with refused in place of
  // replied both orders give "gave up". So an end that arrives while a hang-up is unanswered can't
  // be told until the reply is in.
  const Row rows[] = {
      {"a number", Phase::Ringing, {ring("501234567")}, {"ring 501234567"}, "501234567"},
      {"the same number again",
       Phase::Ringing,
       {ring("501234567"), ring("501234567")},
       {"ring 501234567"},
       "501234567"},
      {"withheld, then its number",
       Phase::Ringing,
       {ring(""), ring("501234567")},
       {"ring withheld", "ring 501234567"},
       "501234567"},
      {"withheld and acted on, then its number",
       Phase::Ringing,
       {ring(""), act, ring("501234567")},
       {"ring withheld"},
       ""},
      {"answered",
       Phase::Ringing,
       {ring("1"), act, move(Phase::InProgress), move(Phase::Ended)},
       {"ring 1", "answered", "ended"},
       nullptr},
      {"answered by hand", Phase::Ringing, {ring("1"), move(Phase::InProgress)}, {"ring 1", "answered"}, nullptr},
      {"rejected, the reply first",
       Phase::Ringing,
       {ring("1"), act, rejecting, replied, move(Phase::Ended)},
       {"ring 1", "rejected"},
       nullptr},
      {"rejected, the end first",
       Phase::Ringing,
       {ring("1"), act, rejecting, move(Phase::Ended), replied},
       {"ring 1", "rejected"},
       nullptr},
      {"a refused hang-up, then the caller gives up",
       Phase::Ringing,
       {ring("1"), act, rejecting, refused, move(Phase::Ended)},
       {"ring 1", "gave up"},
       nullptr},
      {"the caller gives up, then the hang-up fails",
       Phase::Ringing,
       {ring("1"), act, rejecting, move(Phase::Ended), refused},
       {"ring 1", "gave up"},
       nullptr},
      {"a failed answer, then the caller gives up",
       Phase::Ringing,
       {ring("1"), act, move(Phase::Ended)},
       {"ring 1", "gave up"},
       nullptr},
      {"gone before it rang for the program", Phase::Ringing, {move(Phase::Ended), ring("1")}, {}, nullptr},
      {"answered before it rang for the program",
       Phase::Ringing,
       {move(Phase::InProgress), move(Phase::Ended)},
       {"ended"},
       nullptr},
      {"in progress when first seen", Phase::InProgress, {move(Phase::Ended)}, {"ended"}, nullptr},
      {"an outgoing call", Phase::Other, {ring("1"), move(Phase::InProgress), move(Phase::Ended)}, {"ended"}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new call for each row, so no phase, number or pending hang-up carries over into the next.
    CallProgress call(row.first);
    std::vector<std::string> told;
    // Builds the event from its kind alone, which is enough for lines without a number. A ring's
    // line names its number, so the Ring step prints the whole event that ring() returned.
    auto tell = [&told](PhoneEvent::Kind kind) { told.push_back(phoneEventLine(PhoneEvent{kind})); };
    for (const Step& step : row.steps) {
      switch (step.what) {
        case Step::Ring:
          // Nothing comes back for a repeated number, for a number that comes after act, or for a
          // call that has ended or was never in Phase::Ringing.
          if (auto event = call.ring(step.number)) told.push_back(phoneEventLine(*event));
          break;
        case Step::Act: call.act(); break;
        case Step::Rejecting: call.rejecting(); break;
        case Step::Replied:
        case Step::Refused:
          if (auto kind = call.rejectionReplied(step.what == Step::Replied)) tell(*kind);
          break;
        case Step::Move:
          if (auto kind = call.moveTo(step.phase)) tell(*kind);
          break;
      }
    }
    // Compares the whole list in order, so a line too many, such as a second "gave up", fails as
    // surely as a missing one.
    EXPECT_THAT(told, ::testing::ElementsAreArray(row.told));
    // Null and an empty string differ here: null means the call is not ringing for the program, ""
    // that it rings withheld. Both sides become optionals so that texts are compared, not
    // pointers.
    const std::string* ringing = call.ringingNumber();
    auto expected = row.ringingWith ? std::optional<std::string>(row.ringingWith) : std::nullopt;
    EXPECT_EQ(ringing ? std::optional(*ringing) : std::nullopt, expected) << "the number it rings with";
  }
}

}  // namespace
