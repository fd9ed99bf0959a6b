# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Unicode facts that folding needs as a C++ header, from Unicode's own
# UnicodeData.txt, so that native code and WebAssembly fold with the same data.
#
#   cmake -DUNICODE_DATA=/usr/share/unicode/UnicodeData.txt -DOUTPUT=file.inc -P this
#
# The header holds kCanonicalFirst, {character, first character of its canonical
# decomposition}, ascending; kNonspacingMarks, the ranges of category Mn;
# kSimpleUpper, {character, its simple uppercase mapping}, ascending; kSimpleLower,
# {character, its simple lowercase mapping}, ascending; and kLetters, the ranges of the
# letter categories (Lu, Ll, Lt, Lm, Lo).
if(NOT EXISTS "${UNICODE_DATA}")
  message(FATAL_ERROR "${UNICODE_DATA} not found: install the package unicode-data")
endif()

# Only the lines that matter: category Mn or a letter's, a canonical (untagged)
# decomposition, or an uppercase or lowercase mapping.
# (CMake's expressions know no {n}: twelve fields are spelt out.)
string(REPEAT "[^;]*;" 12 fields12)
string(REPEAT "[^;]*;" 13 fields13)
string(REPEAT "[^|]*\\|" 6 fields6)
file(STRINGS "${UNICODE_DATA}" lines
  REGEX "^[0-9A-F]+;[^;]*;(Mn|L[ultmo]);|^[0-9A-F]+;[^;]*;[^;]*;[^;]*;[^;]*;[0-9A-F]|^${fields12}[0-9A-F]|^${fields13}[0-9A-F]")

set(pairs "")
set(uppers "")
set(lowers "")
set(ranges "")
set(range_first -1)
set(range_last -2)
set(letters "")
set(letter_first -1)
set(letter_last -2)
foreach(line IN LISTS lines)
  string(REPLACE ";" "|" line "${line}")
  string(REGEX MATCH "^([0-9A-F]+)\\|([^|]*)\\|([^|]*)\\|[^|]*\\|[^|]*\\|([^|]*)\\|${fields6}([^|]*)\\|([^|]*)\\|"
         _ "${line}")
  set(code "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  set(category "${CMAKE_MATCH_3}")
  set(decomposition "${CMAKE_MATCH_4}")
  set(upper "${CMAKE_MATCH_5}")
  set(lower "${CMAKE_MATCH_6}")
  if(NOT lower STREQUAL "")
    string(APPEND lowers "    {0x${code}, 0x${lower}},\n")
  endif()
  if(NOT upper STREQUAL "")
    string(APPEND uppers "    {0x${code}, 0x${upper}},\n")
  endif()
  if(decomposition MATCHES "^([0-9A-F]+)")
    string(APPEND pairs "    {0x${code}, 0x${CMAKE_MATCH_1}},\n")
  endif()
  if(category STREQUAL "Mn")
    math(EXPR value "0x${code}")
    math(EXPR next "${range_last} + 1")
    if(value EQUAL next)
      set(range_last ${value})
    else()
      if(range_first GREATER_EQUAL 0)
        string(APPEND ranges "    {${range_first}, ${range_last}},\n")
      endif()
      set(range_first ${value})
      set(range_last ${value})
    endif()
  endif()
  if(category MATCHES "^L[ultmo]$")
    math(EXPR value "0x${code}")
    math(EXPR next "${letter_last} + 1")
    # A block given by its ends (CJK ideographs, Hangul syllables) runs on to its last line.
    if(value EQUAL next OR name MATCHES ", Last>$")
      set(letter_last ${value})
    else()
      if(letter_first GREATER_EQUAL 0)
        string(APPEND letters "    {${letter_first}, ${letter_last}},\n")
      endif()
      set(letter_first ${value})
      set(letter_last ${value})
    endif()
  endif()
endforeach()
if(range_first GREATER_EQUAL 0)
  string(APPEND ranges "    {${range_first}, ${range_last}},\n")
endif()
if(letter_first GREATER_EQUAL 0)
  string(APPEND letters "    {${letter_first}, ${letter_last}},\n")
endif()

set(text "// Generated from UnicodeData.txt by cmake/unicode_folding.cmake at build time.\n")
string(APPEND text "inline constexpr CanonicalFirst kCanonicalFirst[] = {\n${pairs}};\n")
string(APPEND text "inline constexpr CodeRange kNonspacingMarks[] = {\n${ranges}};\n")
string(APPEND text "inline constexpr CanonicalFirst kSimpleUpper[] = {\n${uppers}};\n")
string(APPEND text "inline constexpr CanonicalFirst kSimpleLower[] = {\n${lowers}};\n")
string(APPEND text "inline constexpr CodeRange kLetters[] = {\n${letters}};\n")
# Rewritten only when it changes, so a rerun rebuilds nothing.
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
