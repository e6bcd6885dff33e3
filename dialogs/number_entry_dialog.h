#pragma once
// The number entry dialog: a typed or picked number added to the list the list dialog shows.

#include "lists/number_entry.h"
#include "platform/base/types.h"

#include <string>

INT_PTR NumberEntryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
std::u16string FormatContactItem(const NumberEntry& entry);
void TakePickedContact();
void AddEnteredNumber();
