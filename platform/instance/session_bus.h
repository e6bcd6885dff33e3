#pragma once
// Whether the session names a D-Bus bus: its address, or a bus socket in the
// user's runtime folder (the one the bus library looks in). Asked before a
// connection, as without either the bus library would try to launch a bus.

#include <sys/stat.h>

#include <cstdlib>
#include <string>

inline bool sessionBusNamed(const char* runtimeFolder) {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  if (!runtimeFolder || !*runtimeFolder) return false;
  const std::string socket = std::string(runtimeFolder) + "/bus";
  struct stat status {};
  return stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}
