#pragma once
// The argument and environment lists of a process a test starts, as
// posix_spawn and exec take them.

#include <string>
#include <vector>

// Pointers into `texts`, ending in a null; good while `texts` lives unchanged.
std::vector<char*> nullTerminated(std::vector<std::string>& texts);

// This process's environment with each NAME=VALUE of `set` in place of its
// namesake, and without the variables `unset` names.
std::vector<std::string> environmentWith(const std::vector<std::string>& set,
                                         const std::vector<std::string>& unset = {});
