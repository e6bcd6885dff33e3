#pragma once
// Modules of compiled resources (.res bytes) and the lookup of their entries.
// An HINSTANCE identifies a loaded module; resource handles and the bytes they
// give stay valid until the module is freed.

#include <cstddef>
#include <span>

#include "platform/base/types.h"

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
