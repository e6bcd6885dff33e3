# The Debian package: what the install above puts in place, made by `cpack` in
# the build folder (scripts/package).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tervalo)
set(CPACK_PACKAGE_VERSION ${TERVALO_VERSION})
set(CPACK_PACKAGE_CONTACT "Tervalo developers <developers@tervalo.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "answers or rejects incoming calls by list")
set(CPACK_PACKAGE_DESCRIPTION "\
Tervalo is a resident phone program. It answers callers on its accept list
and hangs up on callers on its reject list, a set delay after the ring
starts. In its silent mode it rejects every caller who is not on the accept
list.
.
The package starts it at every login, minimised; starting it again from the
launcher shows its window. A systemd user unit runs it headless on machines
without a session screen.")
# The install's absolute paths (/etc/xdg/autostart) go into the package too.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt aborts in a Wayland session without X unless it has its Wayland plugin,
# and phones run Wayland; the modem run needs ModemManager on the system bus;
# the session's address books are one source of contacts; the run through the
# phone's dialer needs GNOME Calls.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, modemmanager")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "evolution-data-server, gnome-calls")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${out}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
