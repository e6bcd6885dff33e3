/*
 * Keeps one file problem listener registered for the object's lifetime; a notSaved problem also
 * sets the flag behind the SAVE_FAILED exit status.
 */
#include "device/main/run_reports.h"

#include "device/session/transcript.h"
#include "device/session/transcript_lines.h"
#include "platform/base/clock.h"

RunReports::RunReports(Transcript& transcript) {
  crt::setFileProblemListener([this, &transcript](const crt::FileProblem& problem) {
    std::string line = fileProblemLine(problem);
    writeError(line);
    transcript.write(timeGetTime(), line);
    if (problem.kind == crt::FileProblem::Kind::notSaved) saveFailed_ = true;
  });
}

// The listener captures `this`, so it must not outlive the object.
RunReports::~RunReports() { crt::setFileProblemListener({}); }
