# SPDX-License-Identifier: GPL-3.0-or-later
# Installation: the program reads and writes its settings and result page beside
# itself, so quarvex, quarvex-cli and every shipped file go into one folder that the
# user can write to. Without an explicit prefix that is ~/.local/lib/quarvex. The desktop
# entry and the icon go where the user's desktop looks for them, and bin/ gets links to
# both executables.
#
#   cmake --install <build>                 -> $HOME/.local
#   cmake --install <build> --prefix DIR    -> DIR (DIR/lib/quarvex must stay writable)

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT AND DEFINED ENV{HOME})
  set(CMAKE_INSTALL_PREFIX "$ENV{HOME}/.local" CACHE PATH "Install prefix" FORCE)
endif()

set(QUARVEX_INSTALL_FOLDER "lib/quarvex" CACHE STRING
    "Folder (below the prefix) that holds the program and its files")

# The modes of what is installed are set here, never taken from the source tree, which may
# come from a tarball or a checkout with files 0664 and folders 0775 (umask 002): Debian
# wants 0644 for files, 0755 for programs and folders.
set(QUARVEX_FILE_MODE OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(QUARVEX_PROGRAM_MODE ${QUARVEX_FILE_MODE} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
# Folders that installing creates on the way, such as share/icons/hicolor/64x64/apps.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${QUARVEX_PROGRAM_MODE})

set(quarvex_programs quarvex-cli)
if(QUARVEX_BUILD_GUI AND TARGET quarvex)
  list(APPEND quarvex_programs quarvex)
endif()
install(TARGETS ${quarvex_programs} RUNTIME DESTINATION ${QUARVEX_INSTALL_FOLDER}
  PERMISSIONS ${QUARVEX_PROGRAM_MODE})

# The shipped files (cmake/shipped_data.cmake).
install(FILES ${QUARVEX_SHIPPED_TEXT_FILES} ${QUARVEX_SHIPPED_ICONS}
  DESTINATION ${QUARVEX_INSTALL_FOLDER} PERMISSIONS ${QUARVEX_FILE_MODE})
# The word lists the alphabet files name, with their licences.
install(FILES ${QUARVEX_SHIPPED_WORD_FILES} DESTINATION ${QUARVEX_INSTALL_FOLDER}/words
  PERMISSIONS ${QUARVEX_FILE_MODE})
# The classic ciphers' letter values, one table file per script.
install(FILES ${QUARVEX_SHIPPED_CIPHER_FILES} DESTINATION ${QUARVEX_INSTALL_FOLDER}/ciphers
  PERMISSIONS ${QUARVEX_FILE_MODE})

install(FILES ${CMAKE_SOURCE_DIR}/data/quarvex.png
  DESTINATION share/icons/hicolor/64x64/apps PERMISSIONS ${QUARVEX_FILE_MODE})
install(FILES ${CMAKE_SOURCE_DIR}/data/quarvex-256.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME quarvex.png
  PERMISSIONS ${QUARVEX_FILE_MODE})

# The prefix may be given only when installing (--prefix), so the links and the desktop
# entry's paths are made then, not when configuring.
install(CODE "
  set(folder \"\${CMAKE_INSTALL_PREFIX}/${QUARVEX_INSTALL_FOLDER}\")
  set(staged \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  # A bin/ made here gets the folders' mode; one that exists (~/.local/bin) is left as it is.
  if(NOT IS_DIRECTORY \"\${staged}/bin\")
    file(MAKE_DIRECTORY \"\${staged}/bin\")
    file(CHMOD \"\${staged}/bin\" DIRECTORY_PERMISSIONS ${QUARVEX_PROGRAM_MODE})
  endif()
  # Relative, as Debian wants links within /usr, and so the prefix can move.
  file(RELATIVE_PATH target \"\${CMAKE_INSTALL_PREFIX}/bin\" \"\${folder}\")
  foreach(program ${quarvex_programs})
    message(STATUS \"Linking: \${staged}/bin/\${program}\")
    file(CREATE_LINK \"\${target}/\${program}\" \"\${staged}/bin/\${program}\" SYMBOLIC)
  endforeach()
")
if("quarvex" IN_LIST quarvex_programs)
  install(CODE "
    set(QUARVEX_FOLDER \"\${CMAKE_INSTALL_PREFIX}/${QUARVEX_INSTALL_FOLDER}\")
    set(QUARVEX_PROGRAM \"\${QUARVEX_FOLDER}/quarvex\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/quarvex.desktop\")
    message(STATUS \"Installing: \${entry}\")
    get_filename_component(entries \"\${entry}\" DIRECTORY)
    if(NOT IS_DIRECTORY \"\${entries}\")
      file(MAKE_DIRECTORY \"\${entries}\")
      file(CHMOD \"\${entries}\" DIRECTORY_PERMISSIONS ${QUARVEX_PROGRAM_MODE})
    endif()
    configure_file(\"${CMAKE_SOURCE_DIR}/data/quarvex.desktop\" \"\${entry}\" @ONLY
                   FILE_PERMISSIONS ${QUARVEX_FILE_MODE})
  ")
endif()
