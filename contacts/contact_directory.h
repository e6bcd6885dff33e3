#pragma once
// The connection to the phone's contact store and a cache of (number, name)
// pairs drawn from its contacts. Opened once when built, read only on refresh.

#include "lists/number_entry_array.h"
#include "lists/number_index.h"
#include "platform/contacts/bstr.h"
#include "platform/contacts/outlook_app.h"
#include "platform/contacts/unknown.h"

#include <cstdint>
#include <string>

class ContactDirectory {
public:
  // Opens the store; never fails outward, the outcome is in openResult.
  ContactDirectory();
  // Closes the store.
  ~ContactDirectory();
  ContactDirectory(const ContactDirectory&) = delete;
  ContactDirectory& operator=(const ContactDirectory&) = delete;

  // Rebuilds the cache from the store: every contact with a number of at least
  // 3 characters (mobile, else business, else home), in store order.
  void refresh();
  // Whether the cache holds contacts from a refresh that read the whole store.
  // One that read part of it (an address book did not answer) is not filled:
  // the list dialog refreshes it again, as an empty one.
  bool isFilled() const;
  std::uint32_t count() const;
  // `index` below count().
  NumberEntry entryAt(std::int32_t index) const;
  // The name of the first cached entry whose number is exactly `number`, or
  // empty. Looked up by an index: the list dialog asks for every line.
  std::u16string nameFor(const std::u16string& number) const;

private:
  void readContact(int position);
  // Frees `text` and reads the contact's property into it; a failed read leaves it empty.
  void readText(HRESULT (IContact::*read)(BSTR*));
  void clearText();
  std::u16string copyOfText() const;

  IPOutlookApp* app;
  IUnknown* appUnknown;
  // The contact, collection, folder and text being read; null outside refresh.
  IContact* item;
  IPOutlookItemCollection* items;
  IFolder* folder;
  BSTR text;

public:
  // The result of the last opening step that ran; S_OK when the store is open.
  HRESULT openResult;

private:
  NumberEntryArray entries;
  NumberIndex byNumber;
  bool wholeStoreRead = false;
};
