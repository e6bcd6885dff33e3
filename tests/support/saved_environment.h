#pragma once
// Environment variables saved when this is made and put back when it goes, for a
// test that sets them.

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class SavedEnvironment {
public:
  explicit SavedEnvironment(std::span<const char* const> names);
  ~SavedEnvironment();
  SavedEnvironment(const SavedEnvironment&) = delete;
  SavedEnvironment& operator=(const SavedEnvironment&) = delete;

private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;  // name, value when set
};
