#include "platform/window/window_sharing.h"

#include "platform/window/class_registry.h"
#include "platform/window/messages.h"
#include "platform/window/window_system.h"

namespace {

bool isShareable(const Window& window, const WindowClass& windowClass) {
  return windowClass.description.hInstance && !window.parent && !window.owner;
}

std::u16string classKeyOf(const Window& window) {
  WindowClass* windowClass = windowSystem().program().classes.findAtom(window.classAtom);
  return windowClass ? foldCase(windowClass->name) : std::u16string();
}

}  // namespace

void noteTopLevelCreated(const Window& window, const WindowClass& windowClass) {
  WindowSystem& system = windowSystem();
  std::u16string classKey = foldCase(windowClass.name);
  system.directory.add(window.handle, windowClass.atom, classKey, window.text);
  if (isShareable(window, windowClass)) system.shared.share(window.handle, classKey, window.text);
}

void noteTitleChanged(const Window& window) {
  WindowSystem& system = windowSystem();
  system.directory.retitle(window.handle, window.text);
  // Whether to share was settled at creation, so a new title only refreshes an entry that is
  // already there.
  if (system.shared.isShared(window.handle)) system.shared.share(window.handle, classKeyOf(window), window.text);
}

void noteTopLevelGone(HWND window) {
  WindowSystem& system = windowSystem();
  system.directory.remove(window);
  system.shared.unshare(window);
}

void carryOutRemoteRequest(HWND window, const RemoteRequest& request) {
  if (request.kind == RemoteRequestKind::ShowWindow)
    PostMessageW(window, WM_SHOWWINDOW, static_cast<WPARAM>(request.wParam), static_cast<LPARAM>(request.lParam));
  else if (request.kind == RemoteRequestKind::BringForward)
    PostMessageW(window, WM_BRING_FORWARD_REQUEST, request.wParam & 1, 0);
}

BOOL postToRemote(HWND proxy, UINT message, WPARAM wParam, LPARAM lParam) {
  // No other message is passed on to another process.
  if (message != WM_SHOWWINDOW) return FALSE;
  RemoteRequest request{REMOTE_REQUEST_MAGIC, RemoteRequestKind::ShowWindow, wParam, static_cast<std::int64_t>(lParam)};
  return windowSystem().remote.send(proxy, request) ? TRUE : FALSE;
}

BOOL bringRemoteForward(HWND flaggedProxy) {
  // The lowest bit of the handle carries a flag: 0x10005 sends the value 1 to proxy 0x10004.
  auto value = reinterpret_cast<std::uintptr_t>(flaggedProxy);
  RemoteRequest request{REMOTE_REQUEST_MAGIC, RemoteRequestKind::BringForward, value & 1, 0};
  return windowSystem().remote.send(reinterpret_cast<HWND>(value & ~std::uintptr_t{1}), request) ? TRUE : FALSE;
}
