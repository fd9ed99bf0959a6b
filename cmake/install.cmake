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

set(quarvex_programs quarvex-cli)
if(QUARVEX_BUILD_GUI AND TARGET quarvex)
  list(APPEND quarvex_programs quarvex)
endif()
install(TARGETS ${quarvex_programs} RUNTIME DESTINATION ${QUARVEX_INSTALL_FOLDER})

file(GLOB quarvex_shipped_files CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/data/*.abc
  ${CMAKE_SOURCE_DIR}/data/*.lng
  ${CMAKE_SOURCE_DIR}/data/*.htm
  ${CMAKE_SOURCE_DIR}/data/*.png)
install(FILES ${quarvex_shipped_files} DESTINATION ${QUARVEX_INSTALL_FOLDER})
# The word lists the alphabet files name, with their licences.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/words DESTINATION ${QUARVEX_INSTALL_FOLDER})
# The classic ciphers' letter values, one table file per script.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ciphers DESTINATION ${QUARVEX_INSTALL_FOLDER})

install(FILES ${CMAKE_SOURCE_DIR}/data/quarvex.png
  DESTINATION share/icons/hicolor/64x64/apps)
install(FILES ${CMAKE_SOURCE_DIR}/data/quarvex-256.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME quarvex.png)

# The prefix may be given only when installing (--prefix), so the links and the desktop
# entry's paths are made then, not when configuring.
install(CODE "
  set(folder \"\${CMAKE_INSTALL_PREFIX}/${QUARVEX_INSTALL_FOLDER}\")
  set(staged \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  file(MAKE_DIRECTORY \"\${staged}/bin\")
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
    configure_file(\"${CMAKE_SOURCE_DIR}/data/quarvex.desktop\" \"\${entry}\" @ONLY)
  ")
endif()
