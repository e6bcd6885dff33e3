/*
 * Matches a class name, ignoring case, against a fixed list built on the first call. A window
 * whose class is not listed is never sent WM_DESCRIBE, so its snapshot keeps just the common
 * fields.
 */
#include "platform/screen/describing_classes.h"

#include "platform/window/class_registry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<std::u16string>& describingClasses() {
  static const std::vector<std::u16string> names{u"BUTTON",   u"EDIT",      u"STATIC", u"LISTBOX",
                                                 u"COMBOBOX", u"SCROLLBAR", u"#32770"};
  return names;
}

}  // namespace

bool describesItself(std::u16string_view className) {
  return std::ranges::any_of(describingClasses(),
                             [&](const std::u16string& name) { return equalIgnoringCase(name, className); });
}
