#pragma once
// Where a shared window's socket lives: named from its class and title, so
// that a lookup by both finds it without listing the folder.

#include <optional>
#include <string>

// nullopt when the path would not fit a socket address.
std::optional<std::string> sharePath(const std::string& folder, const std::u16string& classKey,
                                     const std::u16string& title);
