#pragma once
// The list dialog: the numbers of one list, with Add and Delete.

#include "platform/base/types.h"

#include <string>

INT_PTR ListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void InitListDialog(LPARAM selector);
std::u16string FormatListLine(const std::u16string& number);
// Adds the line of `number` to the open list dialog's box, sorted in.
void addListLine(const std::u16string& number);
void DeleteSelectedNumber();
void OpenNumberEntryDialog();
