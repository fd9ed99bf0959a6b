// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/classic_ciphers.h"
#include "core/classic_figures.h"
#include "core/word_list.h"
#include "letters/letter_folding.h"
#include "platform/folder_env.h"
#include "platform/ini_file.h"

namespace quarvex {

// The context of one run over a program folder: the folder, its alphabet files read once,
// its word lists and classic cipher tables read on first use, and the seam (FolderEnv)
// that every one of those reads and the count's clock go through. Whoever owns the run
// opens one and passes it down (the window for its life, renewed when the folder's files
// change; the command line per invocation; the web worker for its life): nothing below
// reads the folder on its own. Safe to share between threads once made; what it makes on
// first use is made under its own lock and then kept, read-only.
class ProgramFolder {
 public:
  // Opens `directory` (ending in a separator), reading the alphabet files 1.abc, 2.abc,
  // ... up to the first missing one through `env`, which must outlive this object.
  explicit ProgramFolder(std::string directory, FolderEnv& env = RealFolderEnv());
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
  ~ProgramFolder();

  const std::string& directory() const { return directory_; }
  FolderEnv& env() const { return env_; }

  // The alphabets of the files read when opened (entry i: file i + 1), as LoadAlphabetText
  // reads them.
  const std::vector<AlphabetText>& Alphabets() const { return alphabets_; }
  // The snapshots of the alphabet files read when opened (entry i: file i + 1).
  const std::vector<IniReader>& AlphabetFiles() const { return files_; }
  // The alphabet of list entry `index`: the one held, else read from its file now (0.abc
  // for -1; empty text when missing).
  AlphabetText Alphabet(int index) const;

  // The alphabet list for `language`, as AlphabetDisplayNames reads it.
  std::vector<std::string> AlphabetNames(const std::string& language) const;
  // The entry interface `language` preselects, as PreferredAlphabetIndex finds it.
  int PreferredAlphabet(const std::string& language) const;
  // The name by which texts name alphabet file `number` (AlphabetDisplayName).
  std::string AlphabetName(const std::string& language, int number) const;

  // The word list the alphabet file of entry `index` names (its "words" key, a file in
  // kWordListFolder); empty when it names none.
  std::string WordListName(int index) const;
  // Where that list lives, relative to the folder ("words/english.txt"); empty when the file
  // names none or a name that would leave the words folder. The one place that says so: every
  // front end that fetches a list asks here.
  std::string WordListFile(int index) const;
  // Reads the list of entry `index` into `*bytes`, its name into `*name` (as the file names
  // it, also when it cannot be read). Returns why it is left out, kNone when read.
  WordsLeftOut ReadWordList(int index, std::string* name, std::string* bytes) const;

  // The word lists the alphabet files name, made on first use and kept; they read through
  // this folder, which they must not outlive.
  WordLists& Words();
  // The classic ciphers and word values of alphabet entry `index`, made on first use and
  // kept for later phrases.
  ClassicCiphers& Ciphers(int index);
  // The table files of kCipherFolder that parse (ReadCipherScripts), read on first use.
  const std::vector<ScriptCiphers>& CipherScripts();

  // The seam's clock.
  std::int64_t NowMs() const { return env_.NowMs(); }

 private:
  // The snapshot of alphabet file `number`: the one held, else read now into `*read`.
  const IniReader& AlphabetFile(int number, IniReader* read) const;
  const std::vector<ScriptCiphers>& CipherScriptsLocked();

  std::string directory_;
  FolderEnv& env_;
  std::vector<IniReader> files_;  // files_[i]: file i + 1
  std::vector<AlphabetText> alphabets_;
  std::mutex mutex_;  // guards what follows
  std::unique_ptr<WordLists> words_;
  std::unique_ptr<std::vector<ScriptCiphers>> scripts_;
  std::map<int, std::unique_ptr<ClassicCiphers>> ciphers_;
};

}  // namespace quarvex
