# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that scripts/package.sh builds with CPack: the program folder under
# /usr/lib/quarvex with links in /usr/bin (cmake/install.cmake), and what a Debian
# system expects beside it: man pages, bash completion, the copyright file and the
# changelog. The man pages, the completion and the documents are installed by
# `cmake --install` too, where they do no harm.

# The man pages, made from quarvex-cli --help whenever the program changes, so they
# cannot drift from it (docs/man/make_man_page.sh), and compressed as Debian wants them.
set(QUARVEX_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(man_sources ${CMAKE_SOURCE_DIR}/docs/man)
set(man_outputs)
foreach(page quarvex-cli quarvex)
  add_custom_command(
    OUTPUT ${QUARVEX_MAN_DIR}/${page}.1 ${QUARVEX_MAN_DIR}/${page}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUARVEX_MAN_DIR}
    COMMAND bash ${man_sources}/make_man_page.sh $<TARGET_FILE:quarvex-cli>
            ${man_sources}/${page}.1.in ${PROJECT_VERSION} ${QUARVEX_MAN_DIR}/${page}.1
    COMMAND gzip -9nkf ${QUARVEX_MAN_DIR}/${page}.1
    DEPENDS quarvex-cli ${man_sources}/make_man_page.sh ${man_sources}/${page}.1.in
            ${man_sources}/files.man ${man_sources}/environment.man
    COMMENT "Generating the man page ${page}(1)")
  list(APPEND man_outputs ${QUARVEX_MAN_DIR}/${page}.1.gz)
endforeach()

# The changelog's newest entry must be this version: a release cannot forget it.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^quarvex \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}")
endif()
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/changelog
          ${CMAKE_BINARY_DIR}/packaging/changelog
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
add_custom_target(quarvex_package_files ALL DEPENDS ${man_outputs} ${changelog_gz})

# The modes come from cmake/install.cmake, not from the source tree.
install(FILES ${man_outputs} DESTINATION share/man/man1 PERMISSIONS ${QUARVEX_FILE_MODE})
install(FILES ${CMAKE_SOURCE_DIR}/data/bash-completion/quarvex-cli
        DESTINATION share/bash-completion/completions PERMISSIONS ${QUARVEX_FILE_MODE})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${changelog_gz} DESTINATION share/doc/quarvex
        PERMISSIONS ${QUARVEX_FILE_MODE})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed with DESTDIR, so the desktop entry and the links name /usr, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
    "The Quarvex developers <maintainers@users.noreply.c-seed-09296af4.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows how easily any phrase can be made to give 666")
set(CPACK_PACKAGE_DESCRIPTION
    "Quarvex counts a word or phrase in a huge family of letter numberings and
writes every numbering under which the phrase adds up to 666 into an HTML
page, which warns that the exercise only shows how easily any phrase can be
made to give that number. It comes as a desktop window and as the command
line quarvex-cli, with alphabets for English, Russian, Greek, Hebrew, Arabic,
German, Spanish, Polish and Ukrainian.")
# md5sums and the other control files with the modes Debian gives them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
