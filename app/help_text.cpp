/*
 * Joins the fixed pieces into app->helpText, which the help dialog inserts into its text control.
 * Startup calls it once, after the main window is made, and it must have run before the dialog
 * opens.
 */
#include "app/info_dialogs.h"

#include "state/app_state.h"

void buildHelpText() {
  static constexpr const char16_t* pieces[] = {
      u"Tervalo\r\n\r\n",
      u"Tervalo developers 2026\r\n",
      u"--------------------------------\r\n",
      u"This program is intended\r\n",
      u"for automatic reject or accept\r\n",
      u"incoming connections.\r\n",
      u"--------------------------------\r\n\r\n",
      u"Avaible options:\r\n\r\n",
      u"* Help:\r\n",
      u"This help window.\r\n\r\n",
      u"* Tervalo list:\r\n",
      u"The list of numbers automatic\r\n",
      u"accepted.\r\n\r\n",
      u"* Ignore list:\r\n",
      u"The list of numbers automatic\r\n",
      u"rejected.\r\n\r\n",
      u"* Delay time:\r\n",
      u"Time after device accepted or\r\n",
      u"rejected incoming connection,\r\n",
      u"range 0 - 9999ms (1000 ms = 1 s)\r\n\r\n",
      u"* Silent mode:\r\n",
      u"When silent mode is ON all\r\n",
      u"incoming connections will be\r\n",
      u"rejected, until they are add\r\n",
      u"to tervalo list.\r\n",
  };
  // Assigning the first piece replaces the old content, so a second call rebuilds the text instead
  // of doubling it; the loop therefore starts at 1.
  app->helpText = pieces[0];
  for (std::size_t i = 1; i < std::size(pieces); ++i) app->helpText += pieces[i];
}
