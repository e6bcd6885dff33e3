#pragma once
// The process's own complaints, apart from the transcript: a line each on
// standard error, "tervalo: " first. Safe from any thread; lines never mix.

#include <string>

void writeError(const std::string& message);
