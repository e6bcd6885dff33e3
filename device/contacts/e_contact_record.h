#pragma once
// The one mapping from a parsed contact, as the vCard reader and the address
// book service both hand it out, to the contact store's record.

#include "platform/contacts/contact_source.h"

#include <libebook-contacts/libebook-contacts.h>

// Mobile is the contact's first CELL number, business its first WORK voice
// number, home its first HOME number, each as the contact holds it but without
// a tel: scheme. The name is the file-as name (for a card without one, the
// parser's "Family, Given" from N, or the organisation), else the full name
// (FN), else empty. A text longer than maxVcardCardBytes counts as absent:
// a card can't hold one, so it is not trusted from a book either.
ContactRecord recordOfContact(EContact* contact);
