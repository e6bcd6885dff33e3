#pragma once
// A fresh window system for every test, a manual clock, and a window class
// whose procedure records every message and lets a test answer some itself.

#include "platform/base/clock.h"
#include "platform/window/api.h"
#include "tests/support/test_clocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

struct Delivered {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class WindowTest : public ::testing::Test {
protected:
  static constexpr const WCHAR* className = u"TestWindow";

  void SetUp() override;
  void TearDown() override;

  HWND createWindow(LPCWSTR title, DWORD style = WS_VISIBLE, HWND parent = nullptr, int id = 0);
  // Every message the window received, in order.
  std::vector<UINT> messagesTo(HWND window) const;
  // The windows that received `message`, in order.
  std::vector<HWND> receiversOf(UINT message) const;
  // Dispatches until nothing but timers would come.
  void pumpWithoutWaiting();

  std::vector<Delivered> delivered;
  // Answers a message itself, or leaves it to DefWindowProcW with nullopt.
  std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> react;
  ManualClock clock{1000};

private:
  static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static WindowTest* running;
};
