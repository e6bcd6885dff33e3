// The number the lists match a GNOME Calls call by.

#include "device/calls/calls_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CallNumberTest, ACellularIdStandsAndASipIdGivesItsUserPart) {
  struct Row {
    const char* protocol;
    const char* id;
    const char* number;
  } rows[] = {
      {"tel", "+48501234567", "+48501234567"},
      {"tel", "", ""},  // withheld
      {"tel", "sip-like;not@a uri", "sip-like;not@a uri"},
      {"sip", "sip:+48501234567@192.0.2.2", "+48501234567"},
      {"sip", "sips:+48501234567@example.org", "+48501234567"},
      {"sip", "SIP:501234567@host", "501234567"},
      {"sip", "sip:+48501234567;isub=12@host;user=phone", "+48501234567"},
      {"sip", "sip:alice:secret@host", "alice"},
      {"sip", "sip:alice@host", "alice"},
      {"sip", "sip:host.example.org", ""},  // no user: withheld
      {"sip", "", ""},
      {"", "sip:+48501234567@host", "+48501234567"},  // a SIP URI whatever the protocol says
  };
  for (const Row& row : rows) EXPECT_EQ(callNumber(row.protocol, row.id), row.number) << row.protocol << " " << row.id;
}

}  // namespace
