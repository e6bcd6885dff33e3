#pragma once
// One address book session for a whole test program, made before any test
// reads the folders and ended after the last: `session`, valid in every test.
// Include it in one file of the program.

#include "tests/support/eds_session.h"

#include <gtest/gtest.h>

inline EdsSession* session = nullptr;

class EdsTestSession : public testing::Environment {
public:
  void SetUp() override { session = new EdsSession; }
  void TearDown() override {
    delete session;
    session = nullptr;
  }
};

inline const auto* const edsTestSessionRegistered = testing::AddGlobalTestEnvironment(new EdsTestSession);
