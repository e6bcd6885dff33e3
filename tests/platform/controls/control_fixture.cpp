/*
 * Sets up and drives the window system for the control tests. SetUp builds a clean system with a
 * manual clock and a parent window, whose procedure records notifications and colour questions in
 * the running test and passes them to its callbacks. The input helpers queue events and then pump
 * until the queue is empty, so their effects are complete when they return.
 */
#include "control_fixture.h"

#include "platform/window/input.h"
#include "platform/window/window_system.h"

// parentProc is static and has no object of its own, so it finds the current test through this
// pointer. It must be set before the parent window exists.
ControlTest* ControlTest::running = nullptr;

namespace {

constexpr LPCWSTR parentClass = u"ControlTestParent";

// The range check works because these message numbers are consecutive; list box, button, dialog
// and scroll bar questions lie between the two ends.
bool isColourQuestion(UINT message) { return message >= WM_CTLCOLOREDIT && message <= WM_CTLCOLORSTATIC; }

}  // namespace

void ControlTest::SetUp() {
  resetWindowSystem();
  installClock(&clock);
  running = this;
  registerControlClasses(nullptr);
  WNDCLASSW description{};
  description.lpfnWndProc = &ControlTest::parentProc;
  description.lpszClassName = parentClass;
  ASSERT_NE(RegisterClassW(&description), 0);
  parent = CreateWindowExW(0, parentClass, u"Parent", WS_VISIBLE, 0, 0, 480, 640, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
}

void ControlTest::TearDown() {
  // The window system is reset while running is still set, because parentProc needs that pointer
  // for messages it handles.
  resetWindowSystem();
  running = nullptr;
  installClock(nullptr);
}

LRESULT ControlTest::parentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A non-zero lParam marks a notification from a control; menu commands carry zero there.
  if (message == WM_COMMAND && lParam) {
    running->notifications.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
    if (running->onNotification) running->onNotification(running->notifications.back());
  }
  if (isColourQuestion(message)) {
    auto dc = reinterpret_cast<HDC>(wParam);
    auto control = reinterpret_cast<HWND>(lParam);
    running->colourQuestions.push_back({message, dc, control});
    if (running->answerColour)
      if (auto answer = running->answerColour(message, dc, control)) return *answer;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND ControlTest::createControl(LPCWSTR className, DWORD style, int x, int y, int width, int height, int id,
                                LPCWSTR title) {
  // For a child window the menu argument carries the control id.
  auto menuOrId = reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id));
  return CreateWindowExW(0, className, title, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent, menuOrId,
                         nullptr, nullptr);
}

std::vector<WORD> ControlTest::codesFrom(HWND control) const {
  std::vector<WORD> codes;
  for (const Notification& n : notifications)
    if (n.control == control) codes.push_back(n.code);
  return codes;
}

void ControlTest::pump() {
  MSG message;
  // Messages posted while dispatching are picked up too, as the loop ends only on an empty queue.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void ControlTest::tap(HWND control, int x, int y) {
  RECT rect;
  GetWindowRect(control, &rect);
  queuePointerDown(rect.left + x, rect.top + y);
  queuePointerUp(rect.left + x, rect.top + y);
  pump();
}

void ControlTest::press(UINT virtualKey, WCHAR character) {
  queueKeyDown(virtualKey, character);
  queueKeyUp(virtualKey);
  pump();
}

void ControlTest::type(std::u16string_view text) {
  // Key code 0 means that only the character counts.
  for (WCHAR character : text) press(0, character);
}

std::u16string ControlTest::textOf(HWND window) const {
  // One extra unit holds the terminating null, and the resize cuts it off again.
  std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}
