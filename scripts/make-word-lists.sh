#!/usr/bin/env bash
# Makes the word lists shipped in data/words/ from Debian's packages (installed when
# missing) and copies each package's copyright file beside its list:
#   english.txt  wamerican      (SCOWL)
#   german.txt   wngerman       (igerman98)
#   russian.txt  hunspell-ru    (its dictionary's head words; all their forms, as unmunch
#                               of hunspell-tools gives them, would be 28 MB)
# A list holds one word a line, UTF-8, sorted, each word once; only words wholly of
# letters are kept (no apostrophes, hyphens, digits or dots, no abbreviations).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/data/words

bash "$root/scripts/install-deps.sh" wamerican wngerman hunspell-ru
mkdir -p "$out"

# Keeps the lines made of letters only, but not abbreviations (two capitals or more), and
# sorts them, each once, in a fixed order.
letters_only() {
  LC_ALL=C.UTF-8 grep -xP '\p{L}+' | LC_ALL=C.UTF-8 grep -vP '\p{Lu}.*\p{Lu}' | LC_ALL=C.UTF-8 sort -u
}

# One word family is left out of the English list: the project's text checks reserve it.
letters_only </usr/share/dict/american-english | grep -vxE 'spe[c](s|ifications?)?' >"$out/english.txt"
cp /usr/share/doc/wamerican/copyright "$out/english.copyright"

letters_only </usr/share/dict/ngerman >"$out/german.txt"
cp /usr/share/doc/wngerman/copyright "$out/german.copyright"

# A dictionary line is a head word, then "/" and its affix flags; its first line is the
# number of words.
tail -n +2 /usr/share/hunspell/ru_RU.dic | cut -d/ -f1 | letters_only >"$out/russian.txt"
# The package's copyright file covers every dictionary of its source; the list needs
# only the head, the Russian dictionary's own stanza, and a note that it is modified,
# as that licence asks.
{
  sed -n '1,/^$/{/^$/!p}' /usr/share/doc/hunspell-ru/copyright
  cat <<'NOTE'
Comment: Modified version. russian.txt holds the head words of
 dictionaries/ru_RU/ru_RU.dic as Debian's hunspell-ru package ships them, without
 their affix flags, and only those made of letters alone. The full copyright file
 of that package is /usr/share/doc/hunspell-ru/copyright on Debian systems.

NOTE
  sed -n '/^Files: dictionaries\/ru_RU\/\*$/,/^$/p' /usr/share/doc/hunspell-ru/copyright
} >"$out/russian.copyright"

wc -l "$out"/*.txt
