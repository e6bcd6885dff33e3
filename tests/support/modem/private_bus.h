#pragma once
// A D-Bus bus daemon of our own in a test's folder, that only this user can
// reach, with a connection to it for the test side. Construction returns once
// the connection is up; a bus that does not come up within its bounded wait
// throws, with the daemon's own output.

#include "tests/support/modem/daemon_process.h"

#include <chrono>
#include <functional>
#include <string>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GVariant GVariant;

// A fresh folder under the temporary folder, named from `prefix`, removed with
// all it holds when it goes.
class ScratchFolder {
public:
  explicit ScratchFolder(const std::string& prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // `name` in this folder.
  std::string at(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

class PrivateBus {
public:
  explicit PrivateBus(const std::string& folder);
  // The address of the bus in `folder`, before it starts.
  static std::string addressIn(const std::string& folder);
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const std::string& address() const { return address_; }
  GDBusConnection* connection() const { return connection_; }
  DaemonProcess& daemon() { return daemon_; }

  // Calls a method and waits for its reply (a new reference); null and the
  // error's message in `error` on failure.
  GVariant* call(const char* destination, const char* path, const char* interface, const char* method,
                 GVariant* parameters, std::string* error = nullptr);
  // Whether `name` has an owner on the bus now.
  bool hasOwner(const char* name);
  // Waits up to `limit` until `name` has an owner; false if `owner` ends first.
  bool waitForOwner(const char* name, DaemonProcess& owner, std::chrono::milliseconds limit);

private:
  std::string address_;
  DaemonProcess daemon_;
  GDBusConnection* connection_ = nullptr;
};

// The rigs' bounded waits: polls `done` until it holds or `limit` has passed.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
