#include "lists/list_file.h"
#include "lists/number_list.h"
#include "platform/crt/wide_stdlib.h"

#include <algorithm>

void NumberList::load() {
  crt::FILE* data = openListFile(pathPrefix + dataFileSuffix, "a+");
  entries.removeAll();
  indexClear(firstPositions);
  std::u16string line;
  while (readListLine(data, line)) {
    line.resize(std::min(line.find(u'\0'), line.size()));  // the text ends at a NUL
    if (isValidNumber(line) && find(line) == -1) add(line);
  }
  if (data) crt::fclose(data);

  delayMs = defaultDelayMs;
  crt::FILE* delay = openListFile(pathPrefix + delayFileSuffix, "a+");
  readListLine(delay, line);
  if (delay) crt::fclose(delay);
  if (std::int32_t stored = crt::_wtol(line.c_str()); stored != 0) delayMs = stored;
}

// Each file is replaced whole or not at all (see the run time's "w"), so this may run
// at any time and as often as wanted.
void NumberList::save() {
  if (crt::FILE* data = openListFile(pathPrefix + dataFileSuffix, "w")) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(entries.count()); ++i)
      writeListLine(data, entries[i].number);
    crt::fclose(data);
  }
  if (crt::FILE* delay = openListFile(pathPrefix + delayFileSuffix, "w")) {
    writeListLine(delay, delayText(delayMs));
    crt::fclose(delay);
  }
}
