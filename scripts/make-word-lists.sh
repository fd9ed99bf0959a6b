#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the word lists shipped in data/words/ from Debian's packages (installed when
# missing) and copies each package's copyright file beside its list:
#   english.txt  wamerican      (SCOWL)
#   german.txt   wngerman       (igerman98)
#   russian.txt  hunspell-ru    (its dictionary's head words; all their forms, as unmunch
#                               of hunspell-tools gives them, would be 28 MB)
#   greek.txt    hunspell-el    (its dictionary's words, which are already every form;
#                               converted from ISO-8859-7; every 3rd kept)
#   hebrew.txt   hunspell-he    (its dictionary's words, already inflected; the affix
#                               flags would add the prefixes ו ה ש ב ל מ כ to each)
#   arabic.txt   hunspell-ar    (its dictionary's head words: unmunch of its affixes
#                               would make tens of millions of forms)
#   spanish.txt  wspanish
#   polish.txt   wpolish        (every 12th word: the list holds every form, 4.3 million)
#   ukrainian.txt wukrainian    (every 4th word: 1.5 million forms)
# A list holds one word a line, UTF-8, sorted, each word once; only words wholly of
# letters are kept (no apostrophes, hyphens, digits, dots or marks, no abbreviations).
# Words stay as they are written (accents, final forms): the program counts each as the
# alphabet counts a typed phrase. The web page loads a list whole when a count needs it,
# so each stays under 1.5 MB gzip'd: a list too large for that keeps every Nth word of its
# sorted order, which keeps the mix of lengths and letters the comparison draws from.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/data/words

bash "$root/scripts/install-deps.sh" wamerican wngerman hunspell-ru \
  hunspell-el hunspell-he hunspell-ar wspanish wpolish wukrainian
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

# Every $1th line, from the first.
every_nth() {
  awk -v n="$1" 'NR % n == 1 || n == 1'
}

# The paragraph of the machine-readable copyright file $1 whose first line is $2.
paragraph() {
  awk -v RS= -v ORS='\n\n' -v first="$2" 'index($0 "\n", first "\n") == 1 { print; exit }' "$1"
}

# A list's copyright file cut from one that covers every dictionary of the package's
# source: its head, a note that the list is modified ($3), the stanza of the
# dictionary's files ($2) and the licences that stanza names.
dictionary_copyright() {
  local package=$1 files=$2 note=$3
  local copyright=/usr/share/doc/$package/copyright
  sed -n '1,/^$/{/^$/!p}' "$copyright"
  printf 'Comment: %s\n The full copyright file of that package is\n /usr/share/doc/%s/copyright on Debian systems.\n\n' \
    "$note" "$package"
  local stanza
  stanza=$(paragraph "$copyright" "Files: $files")
  printf '%s\n\n' "$stanza"
  local licence
  for licence in $(sed -n 's/^License: //p' <<<"$stanza" | sed 's/ or /\n/g; s/ and /\n/g'); do
    paragraph "$copyright" "License: $licence"
  done
}

tail -n +2 /usr/share/hunspell/el_GR.dic | iconv -f ISO-8859-7 -t UTF-8 | cut -d/ -f1 |
  letters_only | every_nth 3 >"$out/greek.txt"
dictionary_copyright hunspell-el 'dictionaries/el_GR/*' "Modified version. greek.txt holds
 every third word, in sorted order, of dictionaries/el_GR/el_GR.dic as Debian's
 hunspell-el package ships it, in UTF-8, of those made of letters alone." \
  >"$out/greek.copyright"

tail -n +2 /usr/share/hunspell/he_IL.dic | cut -d/ -f1 | letters_only >"$out/hebrew.txt"
dictionary_copyright hunspell-he 'dictionaries/he_IL/*' "Modified version. hebrew.txt holds
 the words of dictionaries/he_IL/he_IL.dic as Debian's hunspell-he package ships it,
 without their affix flags, and only those made of letters alone." >"$out/hebrew.copyright"

# The Arabic dictionary's lines end in a tab and a morphological number.
tail -n +2 /usr/share/hunspell/ar.dic | cut -f1 | cut -d/ -f1 | letters_only >"$out/arabic.txt"
cp /usr/share/doc/hunspell-ar/copyright "$out/arabic.copyright"

letters_only </usr/share/dict/spanish >"$out/spanish.txt"
cp /usr/share/doc/wspanish/copyright "$out/spanish.copyright"

letters_only </usr/share/dict/polish | every_nth 12 >"$out/polish.txt"
cp /usr/share/doc/wpolish/copyright "$out/polish.copyright"

letters_only </usr/share/dict/ukrainian | every_nth 4 >"$out/ukrainian.txt"
cp /usr/share/doc/wukrainian/copyright "$out/ukrainian.copyright"

for list in "$out"/*.txt; do
  printf '%-40s %8d words %9d bytes %8d gzip -9\n' "$list" "$(wc -l <"$list")" \
    "$(wc -c <"$list")" "$(gzip -9c "$list" | wc -c)"
done
