#pragma once
// A fresh window system with the control classes for every test, a manual
// clock, and a parent window that records the notifications it gets and
// answers colour questions as a test tells it.

#include "platform/base/clock.h"
#include "platform/controls/controls.h"
#include "platform/window/api.h"
#include "tests/support/test_clocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Notification {
  int id;
  WORD code;
  HWND control;
  bool operator==(const Notification&) const = default;
};

struct ColourQuestion {
  UINT message;
  HDC dc;
  HWND control;
};

class ControlTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A child control of `parent` (pixels), visible.
  HWND createControl(LPCWSTR className, DWORD style, int x, int y, int width, int height, int id = 100,
                     LPCWSTR title = u"");
  std::vector<WORD> codesFrom(HWND control) const;
  void pump();
  void tap(HWND control, int x, int y);  // client coordinates of the control
  void press(UINT virtualKey, WCHAR character = 0);
  void type(std::u16string_view text);
  std::u16string textOf(HWND window) const;

  HWND parent = nullptr;
  std::vector<Notification> notifications;
  std::vector<ColourQuestion> colourQuestions;
  // Answers a WM_CTLCOLOR* question; the default leaves it to DefWindowProcW.
  std::function<std::optional<LRESULT>(UINT message, HDC dc, HWND control)> answerColour;
  // Called for each notification, after it is recorded.
  std::function<void(const Notification&)> onNotification;
  ManualClock clock{1000};

private:
  static LRESULT parentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static ControlTest* running;
};
