#include "platform/phone/message_poster.h"

#include <mutex>
#include <utility>

namespace {

// Held while posting, so that replacing the poster waits for a post in flight.
std::mutex& posterMutex() {
  static std::mutex instance;
  return instance;
}

MessagePoster& installedPoster() {
  static MessagePoster instance;
  return instance;
}

}  // namespace

MessagePoster setMessagePoster(MessagePoster poster) {
  std::lock_guard lock(posterMutex());
  return std::exchange(installedPoster(), std::move(poster));
}

BOOL postNotificationMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  std::lock_guard lock(posterMutex());
  return installedPoster() ? installedPoster()(window, message, wParam, lParam) : FALSE;
}
