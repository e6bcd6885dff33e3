/*
 * Walks a contact store from the application object through the contacts folder and its item
 * collection to single contacts, and checks the result codes and object lifetimes along the way.
 * OpenedStore puts a source holding two known contacts behind the application object, and the
 * tests change that source to make reads fail or come back partial. References are counted by
 * hand, so a pointer got from a call is released by the test. liveStoreObjects() then shows
 * whether an object outlived its last Release.
 */
#include "platform/contacts/com.h"
#include "platform/contacts/store_probe.h"
#include "platform/contacts/unknown.h"
#include "tests/platform/contacts/contact_record_printer.h"
#include "tests/platform/contacts/opened_store.h"

#include <gtest/gtest.h>

namespace {

// The filled fields differ from one another and the second contact has a home number alone, so
// swapped getters or swapped contacts would show up as a mismatch.
const std::vector<ContactRecord> twoContacts = {
    {u"+48 501 234 567", u"(22) 555-0100", u"", u"Łódź, Jan"},
    {u"", u"", u"444", u""},
};

// Uses EXPECT rather than ASSERT because a fatal gtest assertion returns without a value, which a
// function returning a ContactRecord can't do.
ContactRecord readContact(IContact* contact) {
  BSTR mobile = nullptr, business = nullptr, home = nullptr, fileAs = nullptr;
  EXPECT_EQ(contact->get_MobileTelephoneNumber(&mobile), S_OK);
  EXPECT_EQ(contact->get_BusinessTelephoneNumber(&business), S_OK);
  EXPECT_EQ(contact->get_HomeTelephoneNumber(&home), S_OK);
  EXPECT_EQ(contact->get_FileAs(&fileAs), S_OK);
  return {take(mobile), take(business), take(home), take(fileAs)};
}

}  // namespace

TEST(StoreWalk, YieldsTheSourcesContactsInOrderCountedFromOne) {
  {
    // The inner scope ends the store before the final count, so the 0 expected there includes the
    // application object.
    OpenedStore store(twoContacts);
    IPOutlookItemCollection* items = store.items();
    ASSERT_NE(items, nullptr);
    int count = -1;
    ASSERT_EQ(items->get_Count(&count), S_OK);
    ASSERT_EQ(count, 2);
    for (int i = 1; i <= count; ++i) {
      IContact* contact = nullptr;
      ASSERT_EQ(items->Item(i, &contact), S_OK);
      // Item() counts from 1 and the vector from 0: item 1 is compared with twoContacts[0], item 2
      // with twoContacts[1].
      EXPECT_EQ(readContact(contact), twoContacts[static_cast<std::size_t>(i) - 1]) << "contact " << i;
      contact->Release();
    }
    items->Release();
  }
  EXPECT_EQ(liveStoreObjects(), 0);
}

TEST(StoreWalk, IndexesOutsideTheItemsAndOtherFoldersAreInvalid) {
  OpenedStore store(twoContacts);
  IPOutlookItemCollection* items = store.items();
  ASSERT_NE(items, nullptr);
  for (int index : {0, -1, 3}) {
    // Starts from a non-null junk pointer, which is never dereferenced. The null check afterwards
    // then proves that the failing call itself cleared the out pointer.
    IContact* contact = reinterpret_cast<IContact*>(&store);
    EXPECT_EQ(items->Item(index, &contact), E_INVALIDARG) << index;
    EXPECT_EQ(contact, nullptr);
  }
  items->Release();

  IFolder* folder = reinterpret_cast<IFolder*>(&store);
  EXPECT_EQ(store.app->GetDefaultFolder(9, &folder), E_INVALIDARG);
  EXPECT_EQ(folder, nullptr);
}

TEST(StoreWalk, NullOutPointersAreRefused) {
  OpenedStore store(twoContacts);
  EXPECT_EQ(store.app->GetDefaultFolder(olFolderContacts, nullptr), E_POINTER);
  EXPECT_EQ(store.app->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
  IPOutlookItemCollection* items = store.items();
  EXPECT_EQ(items->get_Count(nullptr), E_POINTER);
  EXPECT_EQ(items->Item(1, nullptr), E_POINTER);
  IContact* contact = nullptr;
  ASSERT_EQ(items->Item(1, &contact), S_OK);
  EXPECT_EQ(contact->get_MobileTelephoneNumber(nullptr), E_POINTER);
  EXPECT_EQ(contact->get_FileAs(nullptr), E_POINTER);
  contact->Release();
  items->Release();
}

TEST(StoreWalk, EachObjectAnswersForItsOwnInterfaceOnly) {
  OpenedStore store(twoContacts);
  void* asked = nullptr;
  ASSERT_EQ(store.app->QueryInterface(IID_IPOutlookApp, &asked), S_OK);
  EXPECT_EQ(asked, store.app);
  // A successful QueryInterface hands out a reference of its own, given back here. The variable
  // keeps its old value, so the null check after the next query shows that a refusal clears it.
  static_cast<IUnknown*>(asked)->Release();
  EXPECT_EQ(store.app->QueryInterface(IID_IContact, &asked), E_NOINTERFACE);
  EXPECT_EQ(asked, nullptr);

  IPOutlookItemCollection* items = store.items();
  IContact* contact = nullptr;
  ASSERT_EQ(items->Item(2, &contact), S_OK);
  ASSERT_EQ(contact->QueryInterface(IID_IContact, &asked), S_OK);
  static_cast<IUnknown*>(asked)->Release();
  EXPECT_EQ(contact->QueryInterface(IID_IFolder, &asked), E_NOINTERFACE);
  contact->Release();
  items->Release();
}

TEST(StoreWalk, ObjectsLiveUntilTheirLastRelease) {
  OpenedStore store(twoContacts);
  IPOutlookItemCollection* items = store.items();
  IContact* contact = nullptr;
  ASSERT_EQ(items->Item(1, &contact), S_OK);
  items->Release();
  // The count of 2 shows that a contact doesn't keep the collection it came from alive.
  EXPECT_EQ(liveStoreObjects(), 2);  // the application and the contact
  EXPECT_EQ(contact->AddRef(), 2u);
  EXPECT_EQ(contact->Release(), 1u);
  EXPECT_EQ(readContact(contact), twoContacts[0]);
  contact->Release();
  EXPECT_EQ(liveStoreObjects(), 1);
}

TEST(StoreWalk, ContactsAreReadWhenTheItemsAreAskedForNotAtOpening) {
  OpenedStore store(twoContacts);
  EXPECT_EQ(store.source.opened, 1);
  EXPECT_EQ(store.source.reads, 0);
  IPOutlookItemCollection* items = store.items();
  ASSERT_NE(items, nullptr);
  items->Release();
  // Asking a second time reads the source again, hence two reads in the end: the first result
  // isn't kept for later calls.
  items = store.items();
  items->Release();
  EXPECT_EQ(store.source.reads, 2);
}

TEST(StoreWalk, ContactsThatCantBeReadGiveNoItems) {
  OpenedStore store(twoContacts);
  // Set after opening, which reads no contacts, so the failure first shows in get_Items().
  store.source.failReads = true;
  IFolder* folder = nullptr;
  ASSERT_EQ(store.app->GetDefaultFolder(olFolderContacts, &folder), S_OK);
  IPOutlookItemCollection* items = reinterpret_cast<IPOutlookItemCollection*>(&store);
  EXPECT_EQ(folder->get_Items(&items), E_FAIL);
  EXPECT_EQ(items, nullptr);
  folder->Release();
  EXPECT_EQ(liveStoreObjects(), 1);
}

TEST(StoreWalk, PartOfTheStoreGivesItsItemsAsAPartialSuccess) {
  OpenedStore store(twoContacts);
  store.source.whole = false;
  IFolder* folder = nullptr;
  ASSERT_EQ(store.app->GetDefaultFolder(olFolderContacts, &folder), S_OK);
  IPOutlookItemCollection* items = nullptr;
  // S_FALSE is a success code: SUCCEEDED() accepts it, while a comparison with S_OK would throw
  // away a usable collection. The caller still owns the items and must release them.
  EXPECT_EQ(folder->get_Items(&items), S_FALSE);
  ASSERT_NE(items, nullptr);
  int count = 0;
  EXPECT_EQ(items->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2);
  items->Release();
  folder->Release();
}
