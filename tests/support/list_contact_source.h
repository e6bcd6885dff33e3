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

  std::optional<std::vector<ContactRecord>> open() override {
    ++opened;
    return contacts_;
  }

  int opened = 0;

private:
  std::optional<std::vector<ContactRecord>> contacts_;
  ContactSource* previous_;
};
