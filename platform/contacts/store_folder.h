#pragma once

#include "platform/contacts/folder.h"
#include "platform/contacts/contact_source.h"

// The default contacts folder of the opened `source`.
IFolder* newStoreFolder(ContactSource& source);
