#pragma once
// A contact source for tests: a fixed list, or no store at all. Installed for its lifetime.

#include "platform/contacts/contact_source.h"

#include <utility>

class ListContactSource : public ContactSource {
public:
  explicit ListContactSource(std::optional<std::vector<ContactRecord>> contacts)
      : contacts_(std::move(contacts)), previous_(installContactSource(this)) {}
  ~ListContactSource() override { installContactSource(previous_); }
  ListContactSource(const ListContactSource&) = delete;
  ListContactSource& operator=(const ListContactSource&) = delete;

  bool open() override {
    ++opened;
    return contacts_.has_value();
  }
  std::optional<ContactsRead> read() override {
    ++reads;
    if (failReads || !contacts_) return std::nullopt;
    return ContactsRead{*contacts_, whole};
  }

  int opened = 0;
  int reads = 0;
  // The store opens but its contacts can't be read.
  bool failReads = false;
  // The contacts are read, but part of the store did not answer.
  bool whole = true;

private:
  std::optional<std::vector<ContactRecord>> contacts_;
  ContactSource* previous_;
};
