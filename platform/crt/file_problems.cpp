/*
 * Keeps one listener for the whole process and calls it directly from the code that reports; with
 * none set, a problem is dropped.
 */
#include "platform/crt/file_problems.h"

namespace crt {
namespace {

FileProblemListener listener;

}  // namespace

void setFileProblemListener(FileProblemListener newListener) { listener = std::move(newListener); }

void reportFileProblem(const FileProblem& problem) {
  if (listener) listener(problem);
}

}  // namespace crt
