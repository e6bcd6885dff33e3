#pragma once
// Where the contact store's contacts come from: the one seam between the store
// and the outside. Until one is installed there is no store.

#include "platform/contacts/contact_record.h"

#include <optional>
#include <vector>

class ContactSource {
public:
  virtual ~ContactSource() = default;
  // Reaches the store as it opens, in bounded time: false when it can't be
  // reached. Called once for each opening of the store.
  virtual bool open() = 0;
  // The contacts as they stand now, in the store's fixed order, or nothing
  // when they can't be read. Called when a client asks for the folder's items.
  virtual std::optional<std::vector<ContactRecord>> read() = 0;
};

// The source in force, or null for none.
ContactSource* currentContactSource();
// Installs `source` (not owned; null for none) and returns the one it replaces.
ContactSource* installContactSource(ContactSource* source);
