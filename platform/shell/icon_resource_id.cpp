/*
 * Searches the module's loaded icons for the same pointer, passing over resources without a
 * number.
 */
#include "platform/shell/icon_resource_id.h"

#include "platform/resources/module_object.h"

int iconResourceId(HICON icon, HINSTANCE module) {
  if (!icon || !module) return 0;
  for (const auto& [resource, loaded] : module->icons)
    if (loaded.get() == icon && resource->name.id) return *resource->name.id;
  return 0;
}
