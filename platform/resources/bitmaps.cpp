/*
 * Finds a module's RT_BITMAP resource and passes it on with decodeBitmap as the parser; a null
 * module returns early, before its bitmaps member is touched.
 */
#include "platform/resources/bitmaps.h"

#include "platform/resources/dib_decoder.h"
#include "platform/resources/module_cache.h"
#include "platform/resources/module_object.h"
#include "platform/resources/resource_module.h"
#include "platform/resources/resource_types.h"

HBITMAP LoadBitmapW(HINSTANCE module, LPCWSTR name) {
  if (module == nullptr) return nullptr;
  return sharedResourceObject(module->bitmaps, FindResourceW(module, name, RT_BITMAP),
                              [](std::span<const BYTE> bytes) { return shared(decodeBitmap(bytes)); });
}
