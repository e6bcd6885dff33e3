#pragma once
// A fresh window system and shell for every test, the test resources as the
// process module, and input helpers.

#include "../window/window_fixture.h"
#include "platform/shell/api.h"
#include "platform/shell/shell_metrics.h"
#include "platform/shell/shell_windows.h"

class ShellTest : public WindowTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Pointer down and up at a screen position, then every message dispatched.
  void tap(int x, int y);
  void tapCentre(const RECT& rect);
  void press(UINT virtualKey);
  // The messages `message` that reached `window`, in order.
  std::vector<Delivered> deliveredOf(HWND window, UINT message) const;
  // A window with a menu bar made from the test resource IDR_BAR.
  HWND windowWithMenuBar(HWND* bar);

  HINSTANCE module = nullptr;
};
