#pragma once
// The folder through which the user's processes find each other's windows:
// $TERVALO_RUNTIME_DIR when set (empty: windows stay within the process), else
// "tervalo" in $XDG_RUNTIME_DIR, else /tmp/tervalo-<uid>; made 0700 when missing.
// Only a folder of ours with mode 0700 is used: another user who made it first
// could keep our starts from meeting, or meet them. When it is not one, "tervalo"
// in the user's cache folder ($XDG_CACHE_HOME, else ~/.cache) stands in for it,
// held to the same rule.

#include <optional>
#include <string>

struct SharedWindowFolder {
  std::optional<std::string> path;  // nullopt: windows stay within the process
  // When the usual folder was passed over: which, why, and what stands in for it.
  std::string note;
};

SharedWindowFolder chooseSharedWindowFolder();
// chooseSharedWindowFolder's path.
std::optional<std::string> sharedWindowFolder();

// Where a shared window's socket lives: named from its class and title, so
// that a lookup by both finds it without listing the folder.
// nullopt when the path would not fit a socket address.
std::optional<std::string> sharePath(const std::string& folder, const std::u16string& classKey,
                                     const std::u16string& title);
