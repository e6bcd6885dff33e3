/*
 * Lets the test code and its resource script name the same things; 102, 103 and 104 each serve two
 * names.
 */
#pragma once
// Resource numbers of the shell tests' own script.

#define IDI_TRAY_A 177
#define IDI_TRAY_B 178
#define IDR_BAR 102
#define IDR_BAR_TRUNCATED 103
#define IDR_BAR_MISSING_MENU 104
#define IDM_BAR_MENU 102
#define IDS_LEFT 103
#define IDS_RIGHT 104

#define CMD_LEFT 40000
#define CMD_RIGHT 40001
#define CMD_HELP 32779
#define CMD_GREYED 3
#define CMD_AUTO 32790
#define CMD_SILENT 32791
#define CMD_EXIT 32785

#define IDD_PANEL 105
#define IDD_CENTRED 106
