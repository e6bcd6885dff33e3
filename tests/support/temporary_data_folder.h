#pragma once
// A fresh data folder for one test, with "Documents and Settings" made in it;
// removed again, and the data folder reset, when the test ends.

#include <string>

class TemporaryDataFolder {
public:
  TemporaryDataFolder();
  ~TemporaryDataFolder();
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

  const std::string& path() const { return path_; }
  // `relative` resolved in this folder.
  std::string at(const std::string& relative) const { return path_ + "/" + relative; }
  void write(const std::string& relative, const std::string& bytes) const;
  std::string read(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  // The permission bits, e.g. 0600.
  unsigned mode(const std::string& relative) const;

private:
  std::string path_;
};
