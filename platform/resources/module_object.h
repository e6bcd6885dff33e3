#pragma once
// A loaded module: its copy of the .res bytes, the entries found in them, and
// the objects decoded from them on request (shared, owned by the module).

#include <map>
#include <memory>
#include <vector>

#include "platform/base/types.h"
#include "platform/resources/accelerator_table.h"
#include "platform/resources/image.h"
#include "platform/resources/resource_module.h"

struct HINSTANCEObject {
  std::vector<BYTE> bytes;
  std::vector<HRSRCObject> entries;
  std::map<HRSRC, std::unique_ptr<HICONObject>> icons;
  std::map<HRSRC, std::unique_ptr<HBITMAPObject>> bitmaps;
  std::map<HRSRC, std::unique_ptr<HACCELObject>> accelerators;
};
