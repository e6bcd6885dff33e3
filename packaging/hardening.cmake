# The hardening Debian builds its packages with, as dpkg-buildflags gives it for
# this machine, applied to every target of a build without sanitizers: the
# package is made from such a build. The sanitizer and fuzz builds instrument
# the code instead. The build type still chooses optimisation and debug
# information; an unoptimised build asks for the flags of one (no fortify,
# which needs optimisation).

find_program(TERVALO_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TERVALO_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "dpkg-buildflags (package dpkg-dev) gives the hardening flags; "
                      "install it, or configure with -DTERVALO_HARDENING=OFF")
endif()

# Hardening only: the reproducible-build flags would rewrite __FILE__.
set(request "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all")
if(NOT CMAKE_BUILD_TYPE OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  list(APPEND request DEB_BUILD_OPTIONS=noopt)
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${request} ${TERVALO_DPKG_BUILDFLAGS} --get ${kind}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O|g)")
  if(kind STREQUAL "LDFLAGS")
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
endforeach()

# What later releases of dpkg-buildflags add, where the compiler has it for
# this machine: probes against stack clash, and control-flow protection
# (-fcf-protection on x86, branch protection on arm64).
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
  string(MAKE_C_IDENTIFIER "TERVALO_HAS${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    add_compile_options(${flag})
  endif()
endforeach()

# Position-independent executables, whatever the compiler's default.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
