// The transcript's words: each phone event's line, and every text from
// outside in it escaped, so that a caller's number or a bus message can
// neither end its line (and forge the next) nor steer a terminal.

#include "device/session/transcript_lines.h"

#include <gtest/gtest.h>

namespace {

using Kind = PhoneEvent::Kind;

TEST(TranscriptLinesTest, EachPhoneEventHasItsLineWithOutsideTextsEscaped) {
  const struct {
    PhoneEvent event;
    const char* line;
  } rows[] = {
      {{Kind::Ring, "501234567"}, "ring 501234567"},
      {{Kind::Ring, ""}, "ring withheld"},
      {{Kind::Ring, "+1555\x1b[2J"}, "ring +1555\\x1B[2J"},
      {{Kind::Ring, "501\nend 0"}, "ring 501\\nend 0"},
      {{Kind::Ring,
        "50\xff"
        "1"},
       "ring 50\xEF\xBF\xBD"
       "1"},  // not UTF-8: the replacement character
      {{Kind::RingIgnored}, "ring ignored"},
      {{Kind::Answered}, "answered"},
      {{Kind::Rejected}, "rejected"},
      {{Kind::GaveUp}, "gave up"},
      {{Kind::Ended}, "ended"},
      {{Kind::AnswerIgnored}, "answer ignored"},
      {{Kind::GiveUpIgnored}, "give up ignored"},
      {{Kind::EndIgnored}, "end ignored"},
      {{Kind::KeyDown, {}, {}, 0x70}, "key 0x70 down"},
      {{Kind::KeyUp, {}, {}, 0x73}, "key 0x73 up"},
      {{Kind::CallRefused, {}, "ring"}, "ring: only the simulated phone takes calls from a script"},
      {{Kind::ReadFailed, {}, "Object does not exist"}, "reading a call failed: Object does not exist"},
      {{Kind::AnswerFailed, {}, "Not authorized\r\n\x1b[31mend 0"},
       "answer failed: Not authorized\\r\\n\\x1B[31mend 0"},
      {{Kind::RejectFailed, {}, "Timeout"}, "reject failed: Timeout"},
      {{Kind::EndFailed, {}, "Gone"}, "end failed: Gone"},
      {{Kind::ModemUsed, {}, "/org/freedesktop/ModemManager1/Modem/0"},
       "modem: using /org/freedesktop/ModemManager1/Modem/0"},
      {{Kind::NoVoiceModem}, "modem: no voice modem"},
      {{Kind::NoModemManager}, "modem: ModemManager is not running"},
      {{Kind::NoSystemBus, {}, "no address"}, "modem: no system bus: no address; trying again every 5 s"},
      {{Kind::BusUnreachable, {}, "refused\t\"x\""},
       "modem: cannot connect to the bus: refused\\t\\\"x\\\"; trying again every 5 s"},
      {{Kind::ModemManagerUnfollowed, {}, "gone"}, "modem: cannot follow ModemManager: gone; trying again every 5 s"},
      {{Kind::NoSessionBus, {}, "no address"}, "calls: no session bus: no address; trying again every 5 s"},
      {{Kind::SessionBusUnreachable, {}, "refused"},
       "calls: cannot connect to the bus: refused; trying again every 5 s"},
      {{Kind::CallsFollowed, {}, ":1.7"}, "calls: following GNOME Calls at :1.7"},
      {{Kind::NoCalls}, "calls: GNOME Calls is not running"},
      {{Kind::CallsStartFailed, {}, "no .service\n\x1b[2J"}, "calls: cannot start GNOME Calls: no .service\\n\\x1B[2J"},
      {{Kind::CallsUnfollowed, {}, "gone\t\"x\""}, "calls: cannot follow GNOME Calls: gone\\t\\\"x\\\""},
  };
  for (const auto& row : rows) EXPECT_EQ(phoneEventLine(row.event), row.line);
}

TEST(TranscriptLinesTest, AShotNamesItsFileEscaped) {
  EXPECT_EQ(shotLine("/tmp/a.png", ""), "shot /tmp/a.png");
  EXPECT_EQ(shotLine("/tmp/a\nend 0.png", "cannot write the file"), "shot /tmp/a\\nend 0.png: cannot write the file");
  EXPECT_EQ(shotLine("\x1b[2J.png", ""), "shot \\x1B[2J.png");
}

TEST(TranscriptLinesTest, FileProblemsTrayChangesDroppedLinesAndTheEnd) {
  using Problem = crt::FileProblem;
  EXPECT_EQ(fileProblemLine({Problem::Kind::notSaved, "/d/x\n.txt", "No space left on device"}),
            "error: cannot save /d/x\\n.txt: No space left on device");
  EXPECT_EQ(fileProblemLine({Problem::Kind::notRegular, "/d/fifo", ""}),
            "warning: /d/fifo is not a regular file: it is neither read nor written, and its list starts empty");
  EXPECT_EQ(trayChangeLine({NIM_MODIFY, 5000, nullptr, 178}), "tray NIM_MODIFY icon 178");
  EXPECT_EQ(droppedLinesLine(1), "warning: 1 line dropped: the output was not read in time");
  EXPECT_EQ(droppedLinesLine(1409), "warning: 1409 lines dropped: the output was not read in time");
  EXPECT_EQ(endLine(0), "end 0");
}

}  // namespace
