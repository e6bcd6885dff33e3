#pragma once
// What another process may ask of a shared window: one fixed-size packet a
// request, each answered by a reply once the window's process has taken it. Anything else is
// refused, and the connection closed; so is a connection that stays silent.

#include "platform/base/types.h"

#include <chrono>
#include <cstdint>
#include <functional>

inline constexpr std::uint32_t REMOTE_REQUEST_MAGIC = 0x54564931;  // "TVI1"
inline constexpr std::uint32_t REMOTE_REPLY_MAGIC = 0x54564131;    // "TVA1"

// A connection that sends nothing for this long is closed: idle ones can't pile up.
inline constexpr std::chrono::milliseconds IDLE_CONNECTION_LIMIT{200};
// How long a request waits for its reply, and a connection for room in the queue.
// The reply comes at once from a live process; but one that holds many connections
// can stall for seconds on a busy machine as the kernel grows its descriptor table.
inline constexpr std::chrono::milliseconds REMOTE_REPLY_WAIT{30000};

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

// Says that a request of this kind was taken: handed to the window's thread.
struct RemoteReply {
  std::uint32_t magic = REMOTE_REPLY_MAGIC;
  RemoteRequestKind kind = RemoteRequestKind::ShowWindow;
};

inline bool isAllowedRequest(const RemoteRequest& request) {
  return request.magic == REMOTE_REQUEST_MAGIC &&
         (request.kind == RemoteRequestKind::ShowWindow || request.kind == RemoteRequestKind::BringForward);
}

// Carries out a request another process made of one of our windows; called on a listener's thread.
using RemoteRequestHandler = std::function<void(HWND window, const RemoteRequest& request)>;
