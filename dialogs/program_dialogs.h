#pragma once
// The program's dialogs: each is run from its template in the program's
// resources; then the procedures of the delay, list and number entry dialogs.

#include "lists/number_entry_array.h"
#include "platform/base/types.h"
#include "platform/dialogs/api.h"

#include <string>

// Modal; the result is the dialog's, or -1 when the template can't be had.
INT_PTR runDialog(int templateId, HWND owner, DLGPROC procedure, LPARAM parameter);
// Modeless; null when the template can't be had.
HWND createPanel(int templateId, HWND parent, DLGPROC procedure, LPARAM parameter);

// The delay dialog: sets the delay of both lists to a value from 0 to 9999 ms.
INT_PTR DelayDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ApplyDelay();

// The list dialog: the numbers of one list, with Add and Delete.
INT_PTR ListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void InitListDialog(LPARAM selector);
std::u16string FormatListLine(const std::u16string& number);
// Adds the line of `number` to the open list dialog's box, sorted in.
void addListLine(const std::u16string& number);
void DeleteSelectedNumber();
void OpenNumberEntryDialog();

// The number entry dialog: a typed or picked number added to the list the list dialog shows.
INT_PTR NumberEntryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
std::u16string FormatContactItem(const NumberEntry& entry);
void TakePickedContact();
void AddEnteredNumber();
