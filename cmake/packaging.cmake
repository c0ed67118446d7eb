# Installing TELURA as a Linux program, and its Debian package (cpack -G DEB).

# The manual page: its template with the option and environment sections made
# from the program's tables, then compressed as Debian keeps manual pages.
set(TELURA_MAN_PAGE ${PROJECT_BINARY_DIR}/telura.1)
add_custom_command(
  OUTPUT ${TELURA_MAN_PAGE} ${TELURA_MAN_PAGE}.gz
  COMMAND make_man_page ${PROJECT_SOURCE_DIR}/docs/telura.1.in ${TELURA_MAN_PAGE}
          VERSION=${PROJECT_VERSION}
  COMMAND gzip -9nf -k ${TELURA_MAN_PAGE}
  DEPENDS make_man_page ${PROJECT_SOURCE_DIR}/docs/telura.1.in
  COMMENT "Writing the manual page telura.1")
add_custom_target(man_page ALL DEPENDS ${TELURA_MAN_PAGE} ${TELURA_MAN_PAGE}.gz)

# The changelog, signed by the package's maintainer and compressed as Debian
# keeps it.
set(TELURA_PACKAGE_MAINTAINER "TELURA developers <telura@invalid>" CACHE STRING
    "Maintainer field of the Debian package (whoever publishes it names themselves)")
configure_file(docs/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
set(TELURA_CHANGELOG ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${TELURA_CHANGELOG}
  COMMAND gzip -9n -k -f ${PROJECT_BINARY_DIR}/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/changelog)
add_custom_target(changelog ALL DEPENDS ${TELURA_CHANGELOG})

install(TARGETS telura RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/starfile data/starprec data/cometfil data/cometfil.all DESTINATION ${CMAKE_INSTALL_DATADIR}/telura)
install(FILES ${TELURA_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/telura.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(EXISTS ${PROJECT_SOURCE_DIR}/data/icons/hicolor)
  install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          FILES_MATCHING PATTERN "*.png")
endif()
install(FILES README.md docs/copyright ${TELURA_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/telura)
file(GLOB TELURA_PICTURES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png ${PROJECT_SOURCE_DIR}/docs/*.gif)
if(TELURA_PICTURES)
  install(FILES ${TELURA_PICTURES} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/telura/docs)
endif()

set(CPACK_PACKAGE_NAME telura)
set(CPACK_PACKAGE_VENDOR "TELURA developers")
set(CPACK_PACKAGE_CONTACT "${TELURA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "planetarium simulator in the manner of a DOS PC program")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "TELURA computes, for an observer and a moment, the places of the Sun, Moon,\n"
    "planets, comets and about nine thousand catalogue stars with classical\n"
    "low-precision methods, and shows them on graphic displays (horizon, zenith,\n"
    "sky map, solar orbits, Jupiter's moons, object sizes) and text tables, in a\n"
    "window that behaves like the PC screen it was designed for.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Local time follows the system's time zone database.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tzdata")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
include(CPack)
