/*
 * Formats the four texts of a contact record for failure messages; GoogleTest finds PrintTo by
 * argument-dependent lookup and calls it when a comparison fails.
 */
#pragma once
// Shows a contact record readably in test failures.

#include "platform/contacts/contact_source.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const ContactRecord& record, std::ostream* out) {
  *out << "{mobile " << testing::PrintToString(record.mobile) << ", business "
       << testing::PrintToString(record.business) << ", home " << testing::PrintToString(record.home) << ", fileAs "
       << testing::PrintToString(record.fileAs) << "}";
}
