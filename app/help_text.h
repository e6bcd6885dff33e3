#pragma once

// Fills helpText with the help text shown by the help dialog.
void buildHelpText();
