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
# keeps it. It is written when the files are installed (cmake --install,
# cpack), from the version and the maintainer configured then, so that a
# package never carries a changelog of an earlier configuration. The
# maintainer: TELURA_PACKAGE_MAINTAINER, else the Debian packager's
# DEBFULLNAME and DEBEMAIL, else the project's placeholder.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(TELURA_DEFAULT_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(TELURA_DEFAULT_MAINTAINER "TELURA developers <maintainers@telura.example.org>")
endif()
set(TELURA_PACKAGE_MAINTAINER "${TELURA_DEFAULT_MAINTAINER}" CACHE STRING
    "Maintainer field of the Debian package (whoever publishes it names themselves)")
install(CODE "
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(TELURA_PACKAGE_MAINTAINER \"${TELURA_PACKAGE_MAINTAINER}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/docs/changelog.in\" \"${PROJECT_BINARY_DIR}/changelog\" @ONLY)
  execute_process(COMMAND gzip -9n -k -f \"${PROJECT_BINARY_DIR}/changelog\" RESULT_VARIABLE zipped)
  if(NOT zipped EQUAL 0)
    message(FATAL_ERROR \"cannot compress the changelog\")
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/telura\"
       TYPE FILE FILES \"${PROJECT_BINARY_DIR}/changelog.gz\")
")

install(TARGETS telura RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/starfile data/starprec data/cometfil data/cometfil.all DESTINATION ${CMAKE_INSTALL_DATADIR}/telura)
install(FILES ${TELURA_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/telura.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What software centres list (AppStream): the program's description, licence
# and the README's screenshots, found under the project's home page.
set(TELURA_HOMEPAGE "https://telura.example.org" CACHE STRING
    "Home page of the published TELURA; its docs/ holds the README's screenshots")
set(TELURA_APPSTREAM_ID "org.example.telura" CACHE STRING
    "AppStream component id (reverse domain name of the home page)")
set(TELURA_METAINFO ${PROJECT_BINARY_DIR}/${TELURA_APPSTREAM_ID}.metainfo.xml)
configure_file(data/telura.metainfo.xml.in ${TELURA_METAINFO} @ONLY)
install(FILES ${TELURA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
if(EXISTS ${PROJECT_SOURCE_DIR}/data/icons/hicolor)
  install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          FILES_MATCHING PATTERN "*.png")
endif()
install(FILES README.md docs/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/telura)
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
