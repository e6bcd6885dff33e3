#pragma once
// What the run time could not do with a file. The program itself reports nothing;
// the process around it may listen and tell the user.

#include <cstdint>
#include <functional>
#include <string>

namespace crt {

// A list file larger than this is not read: it can't be a list of phone numbers.
inline constexpr std::uint64_t largestReadableFile = std::uint64_t{256} << 20;

struct FileProblem {
  enum class Kind {
    notRegular,     // not a file after following links (a folder, a FIFO, a device, a dangling link):
                    // neither read nor written this run
    tooLarge,       // larger than largestReadableFile: neither read nor written this run
    cannotOpen,     // there, but it can't be opened (its mode, say): neither read nor written this run;
                    // `reason` in the system's words
    untrustedLink,  // reached through a link that can't be trusted (file_place.h): neither read nor
                    // written this run; `reason` names the link or folder in doubt
    notSaved,       // a "w" stream could not be opened or completed; the old file stays
    partlyRead,     // a bound stopped the reading of a file, which was used up to there
  };
  Kind kind;
  std::string path;
  std::string reason;  // notSaved: why, in the system's words; partlyRead: what was read

  bool operator==(const FileProblem&) const = default;
};

// Words that tell two of the problems, both where a save fails and where they are reported.
inline constexpr const char* notRegularFile = "not a regular file";
inline constexpr const char* reachedThroughLink = "reached through a link, and ";

using FileProblemListener = std::function<void(const FileProblem& problem)>;

// Replaces the listener; an empty one stops the reports.
void setFileProblemListener(FileProblemListener listener);
void reportFileProblem(const FileProblem& problem);

}  // namespace crt
