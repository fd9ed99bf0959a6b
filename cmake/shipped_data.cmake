# SPDX-License-Identifier: GPL-3.0-or-later
# The files of data/ that ship with the program, listed once for the build folder
# (data/CMakeLists.txt), the installation (cmake/install.cmake) and the web page
# (web/CMakeLists.txt). Each list holds full paths.
#
#   QUARVEX_SHIPPED_TEXT_FILES    alphabet files, language files and the help page
#   QUARVEX_SHIPPED_ICONS         the program's icons
#   QUARVEX_SHIPPED_WORD_FILES    every word list with its licence, for words/
#   QUARVEX_SHIPPED_CIPHER_FILES  the classic ciphers' table files, for ciphers/
#   QUARVEX_NAMED_WORD_FILES      the word lists the alphabet files name (key words=),
#                                 each with its licence
set(quarvex_data ${CMAKE_SOURCE_DIR}/data)
file(GLOB QUARVEX_SHIPPED_TEXT_FILES CONFIGURE_DEPENDS
  ${quarvex_data}/*.abc ${quarvex_data}/*.lng ${quarvex_data}/*.htm)
file(GLOB QUARVEX_SHIPPED_ICONS CONFIGURE_DEPENDS ${quarvex_data}/*.png)
file(GLOB QUARVEX_SHIPPED_WORD_FILES CONFIGURE_DEPENDS ${quarvex_data}/words/*)
file(GLOB QUARVEX_SHIPPED_CIPHER_FILES CONFIGURE_DEPENDS ${quarvex_data}/ciphers/*.json)

# A list's licence has the list's name with .copyright in place of its extension.
file(GLOB quarvex_alphabet_files CONFIGURE_DEPENDS ${quarvex_data}/*.abc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quarvex_alphabet_files})
set(QUARVEX_NAMED_WORD_FILES)
foreach(alphabet ${quarvex_alphabet_files})
  file(STRINGS ${alphabet} named REGEX "^words=")
  foreach(line ${named})
    string(REGEX REPLACE "^words=([^\r]*)\r?$" "\\1" list_name "${line}")
    string(REGEX REPLACE "\\.[^.]*$" ".copyright" licence "${list_name}")
    list(APPEND QUARVEX_NAMED_WORD_FILES ${quarvex_data}/words/${list_name}
                                         ${quarvex_data}/words/${licence})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES QUARVEX_NAMED_WORD_FILES)
