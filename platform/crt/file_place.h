#pragma once
// Where a file stands: the folder that holds it, open, and its name in that folder.
// The run time finds a list file's place when it reads the file and saves it there
// by that name, so that nothing swapped in on the way since (a folder replaced by a
// link, say) can steer the save elsewhere.
//
// A link on the way is followed only when it can be trusted: the links and every
// folder from the data folder down to the file, those the links lead through
// included, belong to the running user (or to root), and no one else can write to
// those folders (a sticky folder such as /tmp aside: there no one can move another's
// names). Whoever could write there could have laid a link that leads the saves of
// the program onto a file of their choice.

#include "platform/crt/file_problems.h"
#include "platform/crt/file_system.h"

#include <optional>
#include <string>

namespace crt {

struct FilePlace {
  int folder = -1;  // open; closed by whoever keeps the place
  std::string name;
  // What stands at `name` (never a link: links are followed); nullopt, with the
  // search's `error` the reason (ENOENT: nothing), when it can't be told.
  std::optional<FileStatus> found;
};

struct PlaceSearch {
  enum class Outcome {
    found,       // `place` holds it; `error` says why its `found` is nullopt
    notReached,  // a folder on the way is missing or can't be entered; `error` says why
    refused,     // `refusal` and `reason`: a link that leads nowhere (to a name or
                 // folder that is missing) or in circles (notRegular), or one that
                 // can't be trusted (untrustedLink)
  };
  Outcome outcome = Outcome::notReached;
  FilePlace place;
  int error = 0;
  FileProblem::Kind refusal = FileProblem::Kind::notRegular;
  std::string reason;
};

// Walks `path` from the data folder down when it lies in it, else from its own folder.
// `path` holds a slash: fopen puts the data folder before a name.
PlaceSearch findFilePlace(const std::string& path);

}  // namespace crt
