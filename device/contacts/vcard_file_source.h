#pragma once

#include "platform/contacts/contact_source.h"

#include <filesystem>

// Contacts read from a vCard file (versions 2.1, 3.0 and 4.0) each time the store
// opens, within the bounds of vcard_contacts.h, and handed out as read then. A file
// that can't be read leaves the store unopened; one cut by a bound gives the cards
// before the cut and is reported as a file problem of the run time (file_problems.h).
class VcardFileSource : public ContactSource {
public:
  explicit VcardFileSource(std::filesystem::path path) : path_(std::move(path)) {}

  bool open() override;
  std::optional<ContactsRead> read() override { return contacts_; }

private:
  std::filesystem::path path_;
  std::optional<ContactsRead> contacts_;
};
