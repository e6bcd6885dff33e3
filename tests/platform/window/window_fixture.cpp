/*
 * Gives each test an empty window system with one registered class, and logs what that class's
 * windows receive. The static procedure finds the current test through running, logs the message,
 * offers it to react and otherwise passes it to DefWindowProcW.
 */
#include "window_fixture.h"

#include "platform/window/window_system.h"

WindowTest* WindowTest::running = nullptr;

void WindowTest::SetUp() {
  resetWindowSystem();
  installClock(&clock);
  // Must be set before the first window is created, because procedure uses it without a null
  // check.
  running = this;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &WindowTest::procedure;
  windowClass.lpszClassName = className;
  ASSERT_NE(RegisterClassW(&windowClass), 0);
}

void WindowTest::TearDown() {
  resetWindowSystem();
  running = nullptr;
  installClock(nullptr);
}

LRESULT WindowTest::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logged before react is asked, so a message the test answers itself is in the log too, ahead of
  // anything react sends in turn.
  running->delivered.push_back({window, message, wParam, lParam});
  if (running->react)
    if (auto answer = running->react(window, message, wParam, lParam)) return *answer;
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND WindowTest::createWindow(LPCWSTR title, DWORD style, HWND parent, int id) {
  // For a child window the menu parameter carries its id.
  auto menuOrId = reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id));
  return CreateWindowExW(0, className, title, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent,
                         menuOrId, nullptr, nullptr);
}

std::vector<UINT> WindowTest::messagesTo(HWND window) const {
  std::vector<UINT> messages;
  for (const Delivered& d : delivered)
    if (d.window == window) messages.push_back(d.message);
  return messages;
}

std::vector<HWND> WindowTest::receiversOf(UINT message) const {
  std::vector<HWND> windows;
  for (const Delivered& d : delivered)
    if (d.message == message) windows.push_back(d.window);
  return windows;
}

void WindowTest::pumpWithoutWaiting() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}
