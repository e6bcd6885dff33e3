/*
 * Shortens the prefixed name itself, because pthread_setname_np refuses one over 15 characters.
 */
#include "platform/base/thread_name.h"

#include <pthread.h>

#include <algorithm>
#include <string>

void nameThisThread(const char* role) {
  std::string name = std::string("tervalo-") + role;
  name.resize(std::min<std::size_t>(name.size(), 15));
  pthread_setname_np(pthread_self(), name.c_str());
}
