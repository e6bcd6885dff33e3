/*
 * Finds a module's RT_ACCELERATOR resource and passes it on with parseAcceleratorTable as the
 * parser, returning null early for a null module.
 */
#include "platform/resources/accelerators.h"

#include "platform/resources/module_cache.h"
#include "platform/resources/module_object.h"
#include "platform/resources/resource_module.h"
#include "platform/resources/resource_types.h"

HACCEL LoadAcceleratorsW(HINSTANCE module, LPCWSTR name) {
  if (module == nullptr) return nullptr;
  return sharedResourceObject(module->accelerators, FindResourceW(module, name, RT_ACCELERATOR),
                              parseAcceleratorTable);
}
