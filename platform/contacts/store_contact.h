#pragma once

#include "platform/contacts/contact.h"
#include "platform/contacts/contact_record.h"

// A contact object reading `record`, the store's contact number `position` (from 1).
IContact* newStoreContact(const ContactRecord& record, int position);
