#pragma once
// Hooks the message loop calls whenever it runs out of work: the screen
// publishes its snapshot there, after a batch of input and painting; a test
// drives the program from one.

#include <functional>

using IdleHook = std::function<void(unsigned queueGeneration)>;

// Called on the program's thread when GetMessageW finds nothing and is about to
// wait, or when PeekMessageW finds nothing, in the order added. `queueGeneration`
// is the queue's generation read before the loop looked: every message and raw
// event posted before it had been taken. No hook is called again while the
// hooks run. Add and remove them on the program's thread (or before it starts).
// Returns an id for removal.
int addIdleHook(IdleHook hook);
void removeIdleHook(int id);
// For the message loop.
void runIdleHooks(unsigned queueGeneration);
