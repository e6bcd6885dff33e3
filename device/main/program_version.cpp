/*
 * Finds the version by parsing the about box's dialog template and looking up one item's text,
 * without opening a dialog.
 */
#include "device/main/program_version.h"

#include <algorithm>

#include "platform/crt/utf8.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/resource_module.h"
#include "resources/resource_ids.h"

std::string programVersion(HINSTANCE resources) {
  const auto about = parseDialogTemplate(findResourceBytes(resources, MAKEINTRESOURCEW(IDD_ABOUT), RT_DIALOG));
  // A missing or unreadable template gives an empty version, as a missing line does.
  if (!about) return {};
  const auto line = std::find_if(about->items.begin(), about->items.end(),
                                 [](const DialogItem& item) { return item.id == IDC_ABOUT_VERSION; });
  return line == about->items.end() ? std::string() : crt::toUtf8(line->title.name);
}
