#pragma once

#include <string>

// One phone number with a display name. Lists leave the name empty; only the
// contact directory's cache fills it.
struct NumberEntry {
  std::u16string number;
  std::u16string name;
};
