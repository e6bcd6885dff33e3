#pragma once
// Icons of a module: an RT_GROUP_ICON names its images, each an RT_ICON.

#include <optional>
#include <span>

#include "platform/base/types.h"
#include "platform/resources/icon_handle.h"

// The RT_ICON number of the group's image nearest the standard 32 x 32 icon
// size, the deepest colours among equals; nullopt for a malformed group.
std::optional<WORD> chooseGroupIcon(std::span<const BYTE> group);

// The icon is owned by the module: the same handle for every call, valid until
// the module is freed. Null when missing or malformed.
HICON LoadIconW(HINSTANCE module, LPCWSTR name);
