#include "app/status_panel.h"

// The main panel does not show status lines yet; there is nothing to rewrite.
void refreshStatusPanel() {}
