#include "device/headless/error_output.h"

#include <unistd.h>

void writeError(const std::string& message) {
  // One write, so that lines from different threads stay whole.
  std::string line = "tervalo: " + message + "\n";
  for (std::size_t done = 0; done < line.size();) {
    ssize_t put = write(STDERR_FILENO, line.data() + done, line.size() - done);
    if (put <= 0) return;
    done += static_cast<std::size_t>(put);
  }
}
