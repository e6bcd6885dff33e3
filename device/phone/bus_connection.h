#pragma once
// A phone back end's own connection to a D-Bus bus, on the back end's GLib
// thread (the thread-default main context when it is made): tried at once,
// again every 5 s while it fails, and again when it is lost, so that a bus that
// comes up after the program (a session that starts before the system bus is
// ready) or comes back is followed. Of a run of like failures only the first
// is told; a connection that is followed ends the run.

#include "device/session/phone_event.h"

#include <functional>
#include <optional>
#include <string>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GSource GSource;

class BusConnection {
public:
  static constexpr unsigned retryMs = 5000;

  // What the back end makes of a connection that is up: nothing when it
  // follows its service there, else the failure to tell (the connection is
  // then closed and tried again).
  using Follow = std::function<std::optional<PhoneEvent>(GDBusConnection* connection)>;
  // The connection went away: what was followed on it goes too.
  using Unfollow = std::function<void()>;
  using Tell = std::function<void(const PhoneEvent& event)>;

  // Which bus `address` stands in for, when it is empty; its failures are told as that bus's.
  enum class Bus { System, Session };

  BusConnection(Bus bus, std::string address, Follow follow, Unfollow unfollow, Tell tell);
  // Closes the connection, unfollowing it first; nothing is called after.
  ~BusConnection();
  BusConnection(const BusConnection&) = delete;
  BusConnection& operator=(const BusConnection&) = delete;

private:
  void attempt();
  std::optional<PhoneEvent> connect();
  void fail(const PhoneEvent& failure);
  void drop();

  Bus bus_;
  std::string address_;
  Follow follow_;
  Unfollow unfollow_;
  Tell tell_;
  GDBusConnection* connection_ = nullptr;  // followed while it is here
  unsigned long closedHandler_ = 0;
  GSource* retry_ = nullptr;
  std::optional<PhoneEvent::Kind> failing_;  // what the run of failures told
};
