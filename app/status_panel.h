#pragma once
// The four status lines on the main panel and the caller-number text on the main window.

void createStatusTexts();
void refreshStatusPanel();
void layoutStatusPanel();
