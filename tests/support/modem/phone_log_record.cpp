/*
 * Gathers log lines under a mutex and lets another thread poll for one that matches.
 */
#include "tests/support/modem/phone_log_record.h"

#include <algorithm>
#include <thread>

void PhoneLogRecord::add(const std::string& line) {
  std::lock_guard lock(mutex_);
  lines_.push_back(line);
}

std::vector<std::string> PhoneLogRecord::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::string PhoneLogRecord::waitFor(const std::function<bool(const std::string&)>& accepts,
                                    std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // A copy, so `accepts` runs without the mutex held and add() isn't blocked. The search
    // precedes the deadline check, so a limit of 0 still looks once.
    const auto seen = lines();
    if (auto found = std::find_if(seen.begin(), seen.end(), accepts); found != seen.end()) return *found;
    if (std::chrono::steady_clock::now() >= deadline) return "";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
