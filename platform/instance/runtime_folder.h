#pragma once
// The folder through which the user's processes find each other's windows:
// $TERVALO_RUNTIME_DIR when set (empty: windows stay within the process),
// else "tervalo" in $XDG_RUNTIME_DIR, else /tmp/tervalo-<uid>. Made 0700 when
// missing; refused unless it is a real directory of ours that no one else may enter.

#include <optional>
#include <string>

std::optional<std::string> sharedWindowFolder();
// A directory, not a link, owned by the effective user, without group or other access.
bool isPrivateFolder(const std::string& path);

// Where a shared window's socket lives: named from its class and title, so
// that a lookup by both finds it without listing the folder.
// nullopt when the path would not fit a socket address.
std::optional<std::string> sharePath(const std::string& folder, const std::u16string& classKey,
                                     const std::u16string& title);
