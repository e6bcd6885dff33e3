#pragma once
// A bare D-Bus client of the service under a phone back end, on a thread of
// its own, for the benchmarks to measure the service's own share: when the
// signal that announces a call reaches it, and a method called on a call
// directly.

#include "bench/line/line_timing.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GMainContext GMainContext;
typedef struct _GMainLoop GMainLoop;
typedef struct _GVariant GVariant;

class BareClient {
public:
  // The signal that announces a call, whose first argument is the call's path.
  struct Announcement {
    const char* interface;
    const char* member;
  };

  // Calls are objects of `service` with the interface `callInterface`.
  BareClient(const std::string& address, Announcement announcement, std::string service, std::string callInterface);
  ~BareClient();
  BareClient(const BareClient&) = delete;
  BareClient& operator=(const BareClient&) = delete;

  void reset();
  // When the last announcement came, and for which call.
  std::optional<Clock::time_point> waitForCall(std::chrono::milliseconds limit, std::string* path);
  bool callMethod(const std::string& path, const char* method);

private:
  void announced(GVariant* parameters);

  std::string service_;
  std::string callInterface_;
  GMainContext* context_;
  GMainLoop* loop_;
  GDBusConnection* connection_;
  unsigned subscription_ = 0;
  std::mutex mutex_;
  std::condition_variable came_;
  std::optional<Clock::time_point> announcedAt_;
  std::string path_;
  std::thread thread_;
};
