#pragma once

#include "platform/contacts/contact_source.h"

#include <filesystem>

// Contacts read from a vCard file (versions 2.1, 3.0 and 4.0, any number of
// cards) each time the store opens. A file that can't be read, or is larger
// than maxVcardFileBytes, leaves the store unopened.
class VcardFileSource : public ContactSource {
public:
  explicit VcardFileSource(std::filesystem::path path) : path_(std::move(path)) {}

  std::optional<std::vector<ContactRecord>> open() override;

private:
  std::filesystem::path path_;
};
