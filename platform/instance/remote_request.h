#pragma once
// What another process may ask of a shared window: one fixed-size packet a
// request. Anything else is refused, and the connection closed.

#include "platform/base/types.h"

#include <cstdint>
#include <functional>

inline constexpr std::uint32_t REMOTE_REQUEST_MAGIC = 0x54564931;  // "TVI1"

enum class RemoteRequestKind : std::uint32_t {
  ShowWindow = 1,    // WM_SHOWWINDOW with the request's parameters
  BringForward = 2,  // SetForegroundWindow; wParam 1 brings the owned windows too
};

struct RemoteRequest {
  std::uint32_t magic = REMOTE_REQUEST_MAGIC;
  RemoteRequestKind kind = RemoteRequestKind::ShowWindow;
  std::uint64_t wParam = 0;
  std::int64_t lParam = 0;
};

inline bool isAllowedRequest(const RemoteRequest& request) {
  return request.magic == REMOTE_REQUEST_MAGIC &&
         (request.kind == RemoteRequestKind::ShowWindow || request.kind == RemoteRequestKind::BringForward);
}

// Carries out a request another process made of one of our windows; called on a listener's thread.
using RemoteRequestHandler = std::function<void(HWND window, const RemoteRequest& request)>;
