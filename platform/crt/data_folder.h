#pragma once
// The device's data folder, against which the program's relative paths resolve:
// TERVALO_DATA_DIR if set, else $XDG_DATA_HOME/tervalo, else ~/.local/share/tervalo,
// unless a folder was set explicitly (the --data-dir option, tests).

#include <string>

namespace crt {

std::string dataFolder();
// Empty goes back to the folder the environment names.
void setDataFolder(const std::string& folder);
// `path` itself when absolute, else `path` inside the data folder.
std::string resolveDataPath(const std::string& path);
// Creates the data folder, and its "Documents and Settings" folder that every list
// file lives in, for the user alone (mode 0700), and checks that both can be opened.
// Call once at start, before the lists load: without the folder every open would
// fail and nothing would ever be saved. False, with what went wrong in `whyNot`
// (e.g. "Documents and Settings: cannot make it: Not a directory"), when it can't.
bool prepareDataFolder(std::string* whyNot = nullptr);

}  // namespace crt
