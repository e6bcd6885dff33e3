// GLib, GIO and libmm-glib are not built for ThreadSanitizer: the locks and
// atomics inside them are invisible to it, so memory they hand from one thread
// to another looks unsynchronised. Reports with their frames on the stack are
// left out; races in our own code alone are still reported.

extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libglib-2.0.so.0\n"
         "called_from_lib:libgobject-2.0.so.0\n"
         "called_from_lib:libgio-2.0.so.0\n"
         "called_from_lib:libmm-glib.so.0\n"
         "race:libglib-2.0.so.0\n"
         "race:libgobject-2.0.so.0\n"
         "race:libgio-2.0.so.0\n"
         "race:libmm-glib.so.0\n";
}
