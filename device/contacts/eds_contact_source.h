#pragma once

#include "platform/contacts/contact_source.h"

#include <chrono>
#include <memory>

// Contacts of the session's address book service, read as eds_books_read.h
// says on a thread of its own ("contacts"), with a GLib main context of its
// own, so that a book that hangs never holds the program up. Opening reaches
// the registry only, within registryWait; with no session bus, or no registry
// service on it, it fails at once. A read starts right after the opening and
// at each ask; an ask waits up to readWait for it, else takes the latest read
// that ended, or fails before the first (read_hand_over.h). GLib stays out of
// this header.
class EdsContactSource : public ContactSource {
public:
  static constexpr std::chrono::milliseconds registryWait{1000};
  static constexpr std::chrono::milliseconds readWait{250};
  // What the end waits for the steps under way to give up, once told to.
  static constexpr std::chrono::milliseconds stopWait{500};

  EdsContactSource();
  ~EdsContactSource() override;
  EdsContactSource(const EdsContactSource&) = delete;
  EdsContactSource& operator=(const EdsContactSource&) = delete;

  bool open() override;
  std::optional<ContactsRead> read() override;

private:
  class Loop;
  std::unique_ptr<Loop> loop_;  // from the first opening on a session bus
};
