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
