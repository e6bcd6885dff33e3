/*
 * Writes one flushed line per event under a lock; the unsigned subtraction survives a wrap of the
 * clock.
 */
#include "device/headless/transcript.h"

void Transcript::write(DWORD time, std::string_view event) {
  std::lock_guard lock(mutex_);
  out_ << static_cast<DWORD>(time - startTime_) << ' ' << event << '\n' << std::flush;
}
