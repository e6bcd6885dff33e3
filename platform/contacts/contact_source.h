#pragma once
// Where the contact store's contacts come from: the one seam between the store
// and the outside. Until one is installed there is no store.

#include <optional>
#include <string>
#include <vector>

// One contact as a contact source yields it: its three numbers and its display name.
struct ContactRecord {
  std::u16string mobile;
  std::u16string business;
  std::u16string home;
  std::u16string fileAs;

  friend bool operator==(const ContactRecord&, const ContactRecord&) = default;
};

// What a read of the contacts gives.
struct ContactsRead {
  std::vector<ContactRecord> contacts;  // in the store's fixed order
  // False when part of the store did not answer: the contacts are the rest's.
  bool whole = true;
};

class ContactSource {
public:
  virtual ~ContactSource() = default;
  // Reaches the store as it opens, in bounded time: false when it can't be
  // reached. Called once for each opening of the store.
  virtual bool open() = 0;
  // The contacts as they stand now, or nothing when they can't be read. Called
  // when a client asks for the folder's items.
  virtual std::optional<ContactsRead> read() = 0;
};

// The source in force, or null for none.
ContactSource* currentContactSource();
// Installs `source` (not owned; null for none) and returns the one it replaces.
ContactSource* installContactSource(ContactSource* source);
