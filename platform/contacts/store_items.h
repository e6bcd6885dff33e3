#pragma once

#include "platform/contacts/item_collection.h"
#include "platform/contacts/store_contacts.h"

// The item collection of the contacts folder.
IPOutlookItemCollection* newStoreItems(StoreContacts contacts);
