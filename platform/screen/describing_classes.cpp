#include "platform/screen/describing_classes.h"

#include "platform/window/text_compare.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::u16string>& describingClasses() {
  static std::vector<std::u16string> names{u"BUTTON", u"EDIT", u"STATIC", u"LISTBOX", u"COMBOBOX", u"SCROLLBAR"};
  return names;
}

}  // namespace

void addDescribingClass(std::u16string_view className) {
  if (!describesItself(className)) describingClasses().emplace_back(className);
}

bool describesItself(std::u16string_view className) {
  return std::ranges::any_of(describingClasses(),
                             [&](const std::u16string& name) { return equalIgnoringCase(name, className); });
}
