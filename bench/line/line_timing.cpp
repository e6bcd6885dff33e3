/*
 * Notes when the incoming-call bit appears in the phone's status, and reads that status, sends
 * keys and works out the p99. RingingBit takes the message poster's place: a registry notification
 * calls it, it stores the time, and wait() wakes.
 */
#include "bench/line/line_timing.h"

#include "platform/phone/keyboard.h"
#include "platform/phone/message_poster.h"

#include <algorithm>
#include <thread>

using namespace std::chrono_literals;

RingingBit::RingingBit() {
  setMessagePoster([this](HWND, UINT, WPARAM, LPARAM) {
    {
      std::lock_guard lock(mutex_);
      // Notifications also come when the bit is cleared, so the status is read again and a time is
      // taken just when the bit is set.
      if (phoneStatus() & PHONE_STATUS_INCOMING_CALL) raisedAt_ = Clock::now();
    }
    changed_.notify_all();
    return TRUE;
  });
  NOTIFICATIONCONDITION condition{REG_CT_ANYCHANGE, PHONE_STATUS_INCOMING_CALL, {0}};
  RegistryNotifyWindow(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, nullptr, 10001, 0, &condition,
                       &handle_);
}

RingingBit::~RingingBit() {
  // Closed first, while the poster that captures this object is still in place.
  RegistryCloseNotification(handle_);
  setMessagePoster({});
}

void RingingBit::reset() {
  std::lock_guard lock(mutex_);
  raisedAt_.reset();
}

std::optional<Clock::time_point> RingingBit::wait(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, limit, [this] { return raisedAt_.has_value(); });
  return raisedAt_;
}

DWORD phoneStatus() {
  DWORD value = 0;
  RegistryGetDWORD(HKEY_LOCAL_MACHINE, PHONE_STATE_KEY, PHONE_STATUS_VALUE, &value);
  return value;
}

bool waitForStatus(DWORD wanted) {
  for (auto deadline = Clock::now() + 3s; phoneStatus() != wanted;) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

void press(BYTE key) {
  keybd_event(key, 0, KEYEVENTF_SILENT, 0);
  keybd_event(key, 0, KEYEVENTF_SILENT | KEYEVENTF_KEYUP, 0);
}

double p99(const std::vector<double>& times) {
  std::vector<double> sorted(times);
  std::sort(sorted.begin(), sorted.end());
  // 200 times give index 200 * 99 / 100 = 198, the second largest. `times` must not be empty.
  return sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
}
