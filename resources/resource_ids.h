#pragma once
// Numbers of the program's resources and commands, shared by the resource script and the code.

#define IDS_TITLE 1
#define IDS_CLASS_NAME 2
#define IDS_MINIMIZE 103
#define IDS_OPTIONS 104

#define IDR_ACCELERATORS 2
// The menu bar (RCDATA) and the menu whose first popup its Options button opens.
#define IDR_MENUBAR 102
#define IDR_MENU 102

#define IDI_AUTO_RESPONSE 177
#define IDI_SILENT 178

#define IDB_PICTURE_STRIP 160
#define IDB_SMALL_PICTURE 164

#define IDD_HELP 102
#define IDD_LIST 103
#define IDD_ABOUT 105
#define IDD_NUMBER_ENTRY 129
#define IDD_DELAY 131

#define IDM_ABOUT 32774
#define IDM_DELAY 32777
#define IDM_ACCEPT_LIST 32778
#define IDM_HELP 32779
#define IDM_REJECT_LIST 32783
#define IDM_EXIT 32785
#define IDM_MODE_AUTO 32790
#define IDM_MODE_SILENT 32791
#define IDM_MINIMIZE 40000
#define IDM_OPTIONS 40001

// Controls that nothing addresses.
#define IDC_STATIC (-1)

// Help dialog.
#define IDC_HELP_TEXT 1014
#define IDC_HELP_CLOSE 1021

// About panel.
#define IDC_ABOUT_NAME 202
#define IDC_ABOUT_MAKER 203
#define IDC_ABOUT_VERSION 1018

// List dialog.
#define IDC_LIST_BOX 1000
#define IDC_LIST_ADD 1002
#define IDC_LIST_DELETE 1003
#define IDC_LIST_OK 1004

// Number entry dialog.
#define IDC_NUMBER_FIELD 1005
#define IDC_NUMBER_OK 1006
#define IDC_NUMBER_CANCEL 1007
#define IDC_CONTACT_PICKER 1017

// The main window's caller number and the main panel's status lines. The delay
// and mode lines share one id: nothing looks either up by it.
#define IDC_CALLER_NUMBER 10200
#define IDC_REJECT_COUNT 10206
#define IDC_ACCEPT_COUNT 10209
#define IDC_DELAY_LINE 10212
#define IDC_MODE_LINE 10212

// The program's tray icon.
#define ID_TRAY_ICON 5000

// Delay dialog.
#define IDC_DELAY_OK 1008
#define IDC_DELAY_CANCEL 1009
#define IDC_DELAY_FIELD 1010
