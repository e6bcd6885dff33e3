/*
 * Works out anew on each call which window the top bar's OK button serves. The one piece of state
 * is the window pressed on, set when the pointer goes down on the button and cleared when it comes
 * up. Drawing and tapping both compare it with the current answer, so a press begun for one window
 * never reaches another.
 */
#include "platform/shell/caption_ok.h"

#include "platform/dialogs/dialogs.h"
#include "platform/shell/menu_layout.h"
#include "platform/shell/shell_metrics.h"
#include "platform/window/api.h"
#include "platform/window/window_system.h"

namespace {

// The window the pointer went down on the button for, while it is held.
HWND& pressedFor() {
  static HWND window = nullptr;
  return window;
}

bool asksForOk(const Window& window) { return (window.exStyle & WS_EX_CAPTIONOKBTN) && !(window.style & WS_DISABLED); }

// WS_CAPTION is two bits, so the whole mask is compared; a child with a plain border has just one
// of them.
bool showsCaption(const Window& child) {
  return (child.style & WS_VISIBLE) && (child.style & WS_CAPTION) == WS_CAPTION && asksForOk(child);
}

}  // namespace

HWND captionOkWindow() {
  Window* foreground = findWindow(GetForegroundWindow());
  if (!foreground || !IsWindowVisible(foreground->handle)) return nullptr;
  if (asksForOk(*foreground)) return foreground->handle;
  if (foreground->style & WS_DISABLED) return nullptr;
  for (HWND handle : foreground->children)
    if (Window* child = findWindow(handle); child && showsCaption(*child)) return handle;
  return nullptr;
}

std::optional<RECT> captionOkRect() {
  if (!captionOkWindow()) return std::nullopt;
  LONG right = GetSystemMetrics(SM_CXSCREEN);
  return RECT{right - CAPTION_OK_WIDTH, 0, right, TOP_BAR_HEIGHT};
}

bool captionOkPressed() { return pressedFor() && pressedFor() == captionOkWindow(); }

void onCaptionOkPointer(HWND topBar, POINT screenPoint, bool down) {
  std::optional<RECT> rect = captionOkRect();
  bool onButton = rect && rectContains(*rect, screenPoint);
  if (down) {
    if (!onButton) return;
    pressedFor() = captionOkWindow();
    // Lifted anywhere, the pointer comes back here, so the button never stays down.
    SetCapture(topBar);
    return;
  }
  if (!pressedFor()) return;
  // Copied and cleared first, so the press is over whatever the calls below set off.
  HWND pressed = pressedFor();
  pressedFor() = nullptr;
  if (GetCapture() == topBar) ReleaseCapture();
  // Posted, so the window handles it after this pointer message is done.
  if (onButton && pressed == captionOkWindow())
    PostMessageW(pressed, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDOK), 0), 0);
}
