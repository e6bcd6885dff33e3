#pragma once
// The main of a benchmark program over the address book service: a private
// session, made first (the libraries remember the folders they first see),
// with `cards` in its built-in book; then the program's benchmarks, which
// reach the session through `session`. 1 when the service did not start.

#include "tests/support/eds_session.h"

#include <string>
#include <vector>

int runBenchmarksOverABook(int argc, char** argv, const std::vector<std::string>& cards,
                           EdsSession** session = nullptr);
