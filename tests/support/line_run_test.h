#pragma once
// The fixture of the tests that run the whole program headless on a real line
// (--phone modem, --phone calls): lists of its own (501234567 accepted,
// 600111222 rejected, a delay of 100 ms), the program launched on the line's
// bus, switched to Silent, finished with exit status 0.

#include "tests/support/headless_run.h"
#include "tests/support/temporary_data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Before ModemManager's first call-list poll (about 2 s after the ring) its
// hang-up is AT+CHUP, after it AT+CHLD=11; with one call either is right.
inline auto hangUpOfTheOnlyCall() { return ::testing::AnyOf("AT+CHUP", "AT+CHLD=11"); }

class LineRunTest : public ::testing::Test {
protected:
  LineRunTest() {
    data.write("Documents and Settings/01Acceptdata.txt", "501234567\n");
    data.write("Documents and Settings/02Rejectdata.txt", "600111222\n");
    data.write("Documents and Settings/01Acceptdelay.txt", "100\n");
  }

  // `phone` is the --phone value; `busVariable` names where it finds its bus,
  // `moreVariables` what else the run is given (NAME=value).
  std::unique_ptr<HeadlessRun> launchOn(const std::string& phone, const std::string& busVariable,
                                        std::vector<std::string> moreVariables = {}) {
    moreVariables.insert(moreVariables.begin(), busVariable);
    auto program = std::make_unique<HeadlessRun>(data.path(), runtime.path(),
                                                 std::vector<std::string>{"--phone", phone}, std::move(moreVariables));
    program->keepTrayEvents = true;
    return program;
  }

  static void goSilent(HeadlessRun& program) {
    program.send("tray\nmenu 32791\n");
    EXPECT_TRUE(program.waitForEvent("tray NIM_MODIFY icon 178"));  // the Silent icon
  }

  static std::vector<std::string> finish(HeadlessRun& program) {
    int exitStatus = -1;
    auto events = program.finish(exitStatus);
    EXPECT_EQ(exitStatus, 0);
    return events;
  }

  TemporaryDataFolder data;
  TemporaryDataFolder runtime;
};
