# Build step of tervalo_add_resources(): writes the C++ source holding the .res
# bytes, and the depfile: the headers clang saw plus the files the script names.
# Variables: RES, PREPROCESSED, SCRIPT_DIR, INCLUDES_DEPFILE, DEPFILE, SOURCE.

file(READ "${RES}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${SOURCE}" "// Generated from ${RES}; do not edit.
#include <span>

#include \"platform/resources/resource_module.h\"
#include \"platform/resources/resource_module.h\"

HINSTANCE loadEmbeddedResources() {
  static const BYTE bytes[] = {
    ${bytes}
  };
  static const HINSTANCE module = [] {
    const HINSTANCE loaded = loadResourceModule(std::span<const BYTE>(bytes));
    setProcessModule(loaded);
    return loaded;
  }();
  return module;
}
")

# A resource naming a file: "<name> <TYPE> [options] "file"" alone on its line.
file(STRINGS "${PREPROCESSED}" lines REGEX "^[ \t]*[A-Za-z0-9_]+[ \t]+[A-Za-z0-9_]+([ \t]+[A-Z]+)*[ \t]+\"[^\"]+\"[ \t]*$")
file(READ "${INCLUDES_DEPFILE}" depends)
string(STRIP "${depends}" depends)
foreach(line IN LISTS lines)
  string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" named "${line}")
  string(REPLACE "\\\\" "/" named "${named}")
  get_filename_component(named "${named}" ABSOLUTE BASE_DIR "${SCRIPT_DIR}")
  if(EXISTS "${named}")
    string(REPLACE " " "\\ " named "${named}")
    string(APPEND depends " \\\n  ${named}")
  endif()
endforeach()
file(WRITE "${DEPFILE}" "${depends}\n")
