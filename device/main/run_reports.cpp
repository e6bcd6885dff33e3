#include "device/main/run_reports.h"

#include "device/session/transcript.h"
#include "platform/base/clock.h"
#include "platform/screen/quoted_text.h"

std::string describeFileProblem(const crt::FileProblem& problem) {
  using Kind = crt::FileProblem::Kind;
  std::string path = escapedUtf8(problem.path);
  const std::string leftAlone = ": it is neither read nor written, and its list starts empty";
  switch (problem.kind) {
    case Kind::notRegular: return "warning: " + path + " is not a regular file" + leftAlone;
    case Kind::tooLarge:
      return "warning: " + path + " is larger than " + std::to_string(crt::largestReadableFile >> 20) + " MiB" +
             leftAlone;
    case Kind::notSaved: return "error: cannot save " + path + ": " + escapedUtf8(problem.reason);
    case Kind::partlyRead: return "warning: " + path + ": " + escapedUtf8(problem.reason);
  }
  return "warning: " + path;
}

RunReports::RunReports(Transcript& transcript) {
  crt::setFileProblemListener([&transcript](const crt::FileProblem& problem) {
    std::string line = describeFileProblem(problem);
    writeError(line);
    transcript.write(timeGetTime(), line);
  });
}

RunReports::~RunReports() { crt::setFileProblemListener({}); }
