#pragma once
// Icons of a module: an RT_GROUP_ICON names its images, each an RT_ICON.

#include "platform/base/types.h"
#include "platform/resources/image.h"

#include <optional>
#include <span>

// The RT_ICON number of the group's image nearest the standard 32 x 32 icon
// size, the deepest colours among equals; nullopt for a malformed group.
std::optional<WORD> chooseGroupIcon(std::span<const BYTE> group);

// The icon is owned by the module: the same handle for every call, valid until
// the module is freed. Null when missing or malformed.
HICON LoadIconW(HINSTANCE module, LPCWSTR name);

// Which icon resource an HICON came from, for reports: LoadIconW keeps the
// icons it made with their module.
// 0 when the icon is none of the module's numbered icons.
int iconResourceId(HICON icon, HINSTANCE module);
