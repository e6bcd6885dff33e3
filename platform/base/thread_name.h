#pragma once
// Names the calling thread "tervalo-ROLE" for debuggers, top and the system's
// logs; the system keeps 15 characters, so a role has at most 7. Never for the
// process's main thread, whose name is the process's (pkill -x tervalo).

void nameThisThread(const char* role);
