#pragma once
// The lines a phone back end logs from its own thread, gathered for a test to read.

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class PhoneLogRecord {
public:
  void add(const std::string& line);
  std::vector<std::string> lines() const;
  // Waits up to `limit` for a line `accepts` takes; gives it, or "" when none came.
  std::string waitFor(const std::function<bool(const std::string&)>& accepts, std::chrono::milliseconds limit) const;

private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};
