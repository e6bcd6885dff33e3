#include "tests/support/spawn_lists.h"

#include <algorithm>
#include <string_view>

extern char** environ;

std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

namespace {

// Without an '=', find gives npos and the whole text is the name.
std::string_view nameOf(std::string_view variable) { return variable.substr(0, variable.find('=')); }

}  // namespace

std::vector<std::string> environmentWith(const std::vector<std::string>& set, const std::vector<std::string>& unset) {
  auto named = [](std::string_view name) { return [name](const std::string& other) { return nameOf(other) == name; }; };
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    std::string_view name = nameOf(*variable);
    if (std::ranges::none_of(set, named(name)) && std::ranges::find(unset, name) == unset.end())
      variables.emplace_back(*variable);
  }
  // A name in both lists ends up set, since `unset` filters only inherited variables.
  variables.insert(variables.end(), set.begin(), set.end());
  return variables;
}
