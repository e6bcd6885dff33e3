#pragma once

#include "platform/contacts/contact_source.h"

#include <chrono>

typedef struct _GMainContext GMainContext;
typedef struct _ESourceRegistry ESourceRegistry;
typedef struct _GDBusConnection GDBusConnection;

// Contacts of the session's address book service: every enabled address book
// of its source registry, in the registry's order, and in each book the
// contacts with a mobile, business or home number, in the order the book
// gives them; no more than a contacts file may hold (maxVcardCards, and
// maxVcardFileBytes of texts), the rest left unread. Opening reaches the
// registry only, within registryWait; with no session bus, or no registry
// service on it, it fails at once. The books are read at each read.
class EdsContactSource : public ContactSource {
public:
  static constexpr std::chrono::milliseconds registryWait{1000};

  EdsContactSource();
  ~EdsContactSource() override;
  EdsContactSource(const EdsContactSource&) = delete;
  EdsContactSource& operator=(const EdsContactSource&) = delete;

  bool open() override;
  std::optional<std::vector<ContactRecord>> read() override;

private:
  // The registry's own: it delivers the registry's signals, which no one here
  // waits for, and runs the opening.
  GMainContext* context_;
  GDBusConnection* bus_ = nullptr;
  ESourceRegistry* registry_ = nullptr;
};
