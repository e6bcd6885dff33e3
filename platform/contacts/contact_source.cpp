/*
 * Keeps one borrowed pointer to the source in force, which must outlive its installation.
 */
#include "platform/contacts/contact_source.h"

namespace {

ContactSource* installed = nullptr;

}  // namespace

ContactSource* currentContactSource() { return installed; }

ContactSource* installContactSource(ContactSource* source) {
  ContactSource* previous = installed;
  installed = source;
  return previous;
}
