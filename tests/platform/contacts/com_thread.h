#pragma once
// Keeps the component model started on the test's thread for its lifetime.

#include "platform/contacts/com.h"

#include <gtest/gtest.h>

struct ComThread {
  ComThread() { EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK); }
  ~ComThread() { CoUninitialize(); }
  ComThread(const ComThread&) = delete;
  ComThread& operator=(const ComThread&) = delete;
};
