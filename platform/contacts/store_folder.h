#pragma once

#include "platform/contacts/folder.h"
#include "platform/contacts/store_contacts.h"

// The default contacts folder.
IFolder* newStoreFolder(StoreContacts contacts);
