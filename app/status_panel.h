#pragma once

// Rewrites the status lines of the main panel.
void refreshStatusPanel();
