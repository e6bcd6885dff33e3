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

class ContactSource {
public:
  virtual ~ContactSource() = default;
  // The contacts in the store's fixed order, or nothing when the store can't open.
  virtual std::optional<std::vector<ContactRecord>> open() = 0;
};

// The source in force, or null for none.
ContactSource* currentContactSource();
// Installs `source` (not owned; null for none) and returns the one it replaces.
ContactSource* installContactSource(ContactSource* source);
