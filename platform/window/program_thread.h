#pragma once
// Which thread is the program's: the one that runs WinMain and alone may call
// the window system. A host records it before the program starts; until then
// (a test driving the window system from its own thread) any thread may call.
// With TERVALO_THREAD_CHECKS (debug and sanitizer builds) the window system's
// entry points abort on a call from another thread, naming the entry point.

// The calling thread becomes the program's; forgetProgramThread undoes it.
void becomeProgramThread();
void forgetProgramThread();
// True when no thread is recorded or the caller is the recorded one.
bool onProgramThread();

// Aborts with a message naming `entryPoint` when the caller is not the program's thread.
void failOffProgramThread(const char* entryPoint);

#ifdef TERVALO_THREAD_CHECKS
#define ASSERT_PROGRAM_THREAD(entryPoint)                     \
  do {                                                        \
    if (!onProgramThread()) failOffProgramThread(entryPoint); \
  } while (false)
#else
#define ASSERT_PROGRAM_THREAD(entryPoint) \
  do {                                    \
  } while (false)
#endif
