#pragma once
// One-shot timers on the thread-default main context, held by their owner
// until stopped, so that an owner going first can take its timer with it.

#include <glib.h>

// A timer that calls `function(data)` once after `ms`; the caller holds the reference.
inline GSource* startTimer(guint ms, GSourceFunc function, gpointer data) {
  GSource* source = g_timeout_source_new(ms);
  g_source_set_callback(source, function, data, nullptr);
  g_source_attach(source, g_main_context_get_thread_default());
  return source;
}

// Also from the timer's own callback; nothing when `source` is null.
inline void stopTimer(GSource*& source) {
  if (!source) return;
  g_source_destroy(source);
  g_source_unref(source);
  source = nullptr;
}
