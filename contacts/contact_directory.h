#pragma once
// The connection to the phone's contact store and its cache of (number, name)
// pairs. For now a directory without a store: it opens nothing and caches nothing.

class ContactDirectory {
public:
  ContactDirectory() = default;
  ContactDirectory(const ContactDirectory&) = delete;
  ContactDirectory& operator=(const ContactDirectory&) = delete;
};
