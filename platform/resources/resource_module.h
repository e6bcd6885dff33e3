#pragma once
// Modules of compiled resources (.res bytes), the lookup of their entries and
// strings, and the program's own embedded module.
// An HINSTANCE identifies a loaded module; resource handles and the bytes they
// give stay valid until the module is freed.

#include "platform/base/types.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

// Parses the bytes of a .res file into a new module (the bytes are copied).
// Returns null when they are not a well-formed .res file.
HINSTANCE loadResourceModule(std::span<const BYTE> resFile);
void freeResourceModule(HINSTANCE module);

// The module GetModuleHandleW(nullptr) answers with: the program's own resources.
void setProcessModule(HINSTANCE module);
// Only the process module is known: a module name gives null.
HINSTANCE GetModuleHandleW(LPCWSTR moduleName);

// `name` and `type` are MAKEINTRESOURCEW numbers or texts, compared without
// regard to ASCII case. The first language found wins.
HRSRC FindResourceW(HINSTANCE module, LPCWSTR name, LPCWSTR type);
// The returned handle is the resource's first byte, as LockResource gives it.
HGLOBAL LoadResource(HINSTANCE module, HRSRC resource);
const void* LockResource(HGLOBAL loaded);
DWORD SizeofResource(HINSTANCE module, HRSRC resource);

// The bytes of a resource; empty when it is missing.
std::span<const BYTE> findResourceBytes(HINSTANCE module, LPCWSTR name, LPCWSTR type);
// For a pointer into a loaded resource (a template handed over without its
// size), the bytes from there to the resource's end; empty when the pointer is
// in no loaded resource.
std::span<const BYTE> resourceBytesFrom(const void* pointer);

// A field of a resource or template that holds either a number or a text:
// resource types and names, a dialog's menu and class, a control's title.
struct NameOrId {
  std::u16string name;     // used when id is empty; empty text means "none"
  std::optional<WORD> id;  // set when the field holds a number

  bool operator==(const NameOrId&) const = default;
};

// One resource of a loaded module; HRSRC points at it.
struct HRSRCObject {
  NameOrId type;
  NameOrId name;
  WORD language = 0;
  std::span<const BYTE> data;  // inside the module's own copy of the bytes
};

// Numbered resource types, as FindResourceW's type argument.
inline const LPCWSTR RT_BITMAP = MAKEINTRESOURCEW(2);
inline const LPCWSTR RT_ICON = MAKEINTRESOURCEW(3);
inline const LPCWSTR RT_MENU = MAKEINTRESOURCEW(4);
inline const LPCWSTR RT_DIALOG = MAKEINTRESOURCEW(5);
inline const LPCWSTR RT_STRING = MAKEINTRESOURCEW(6);
inline const LPCWSTR RT_ACCELERATOR = MAKEINTRESOURCEW(9);
inline const LPCWSTR RT_RCDATA = MAKEINTRESOURCEW(10);
inline const LPCWSTR RT_GROUP_ICON = MAKEINTRESOURCEW(14);

// The resources compiled into this program by tervalo_add_resources().
// Defined by the source tervalo_add_resources() generates, so exactly one per
// program. Loads the embedded .res bytes once, makes them the process module
// (GetModuleHandleW(nullptr)) and returns that HINSTANCE on every call.
HINSTANCE loadEmbeddedResources();

// Strings of a module's string tables (blocks of 16 strings: string id sits in
// block id / 16 + 1 at position id % 16). Copies at most bufferChars - 1 units of string `id` and a terminator into
// `buffer`; returns the units copied, 0 for a missing string. With bufferChars 0,
// stores a read-only pointer to the string (not terminated) through `buffer`,
// taken as an LPCWSTR*, and returns the string's full length.
int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int bufferChars);
