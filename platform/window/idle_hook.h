#pragma once
// A hook the message loop calls whenever it runs out of work: the screen
// publishes its snapshot there, after a batch of input and painting.

#include <functional>

// Called on the program's thread when GetMessageW finds nothing and is about to
// wait, or when PeekMessageW finds nothing. `queueGeneration` is the queue's
// generation read before the loop looked: every message and raw event posted
// before it had been taken. Not called again while the hook runs. Set it on the
// program's thread (or before it starts); an empty function removes it.
void setIdleHook(std::function<void(unsigned queueGeneration)> hook);
// For the message loop.
void runIdleHook(unsigned queueGeneration);
