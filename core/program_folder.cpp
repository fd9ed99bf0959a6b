// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/program_folder.h"

#include <utility>

#include "core/alphabet_files.h"

namespace quarvex {
namespace {

// A list's name must stay inside the words folder.
bool PlainFileName(const std::string& name) {
  // Both slashes are refused on every platform; "." and ".." hold neither, so they need tests of
  // their own.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

ProgramFolder::ProgramFolder(std::string directory, FolderEnv& env)
    : directory_(std::move(directory)), env_(env) {
  // The numbering must have no gaps: with 1.abc, 2.abc and 4.abc present the loop ends at 3, and
  // 4.abc is not loaded.
  for (int number = 1; number <= kMaxAlphabetFiles; ++number) {
    const std::string path = AlphabetPath(directory_, number);
    if (!env_.IsFile(path)) break;
    std::string bytes;
    // A file that is there but cannot be read reads as one without keys, as IniReader has it.
    files_.push_back(env_.ReadFile(path, &bytes) ? IniReader::OfBytes(bytes) : IniReader());
    // Both vectors grow in step, so one index serves both. Nothing changes them after the
    // constructor, which is why the const methods read them without the mutex.
    alphabets_.push_back(AlphabetTextOf(files_.back()));
  }
}

ProgramFolder::~ProgramFolder() = default;

// The result refers either into files_ or to `*read`, so the caller must keep `read` alive for as
// long as it uses the reference.
const IniReader& ProgramFolder::AlphabetFile(int number, IniReader* read) const {
  // The lower bound matters for 0: it would pass the size test and then index before the first
  // element.
  if (number >= 1 && static_cast<std::size_t>(number) <= files_.size()) {
    return files_[static_cast<std::size_t>(number) - 1];
  }
  std::string bytes;
  *read = env_.ReadFile(AlphabetPath(directory_, number), &bytes) ? IniReader::OfBytes(bytes)
                                                                  : IniReader();
  return *read;
}

AlphabetText ProgramFolder::Alphabet(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < alphabets_.size()) {
    return alphabets_[static_cast<std::size_t>(index)];
  }
  IniReader read;
  return AlphabetTextOf(AlphabetFile(index + 1, &read));
}

std::vector<std::string> ProgramFolder::AlphabetNames(const std::string& language) const {
  std::vector<std::string> names;
  if (language.empty()) return names;
  for (const IniReader& file : files_) {
    std::string name = file.Read(language, "language", "");
    // The first file without a name in this language ends the list, even when later files have
    // one. Skipping it instead would break the rule that entry i is file i + 1.
    if (name.empty()) break;
    names.push_back(std::move(name));
  }
  return names;
}

int ProgramFolder::PreferredAlphabet(const std::string& language) const {
  const std::vector<std::string> names = AlphabetNames(language);
  // The two first languages keep their rule by name, whatever a file declares.
  if (language == "ENGLISH" || language == "RUSSIAN") {
    return PreselectedAlphabetIndex(names, language);
  }
  if (language.empty()) return -1;
  // The loop runs over the names, not the files, so a file past the end of the list cannot be
  // preselected. There are never more names than files, so files_[i] is valid.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (DeclaresLanguage(files_[i].Read("General", kInterfaceLanguageKey, ""), language)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string ProgramFolder::AlphabetName(const std::string& language, int number) const {
  IniReader read;
  return AlphabetDisplayNameOf(AlphabetFile(number, &read), language, number);
}

std::string ProgramFolder::WordListName(int index) const {
  IniReader read;
  return AlphabetFile(index + 1, &read).Read("General", kWordListKey, "");
}

std::string ProgramFolder::WordListFile(int index) const {
  const std::string name = WordListName(index);
  return PlainFileName(name) ? kWordListFolder + name : std::string();
}

WordsLeftOut ProgramFolder::ReadWordList(int index, std::string* name, std::string* bytes) const {
  *name = WordListName(index);
  if (name->empty()) return WordsLeftOut::kNoList;
  // The name is checked before it is joined to the path: one that would leave the words folder
  // counts as unreadable without a read being tried.
  if (!PlainFileName(*name) || !env_.ReadFile(directory_ + kWordListFolder + *name, bytes)) {
    return WordsLeftOut::kUnreadable;
  }
  return WordsLeftOut::kNone;
}

// The lock covers only making and finding the object. Callers use the reference after it is
// released, so words_ must not be replaced while this folder lives.
WordLists& ProgramFolder::Words() {
  std::lock_guard lock(mutex_);
  if (!words_) words_ = std::make_unique<WordLists>(*this);
  return *words_;
}

ClassicCiphers& ProgramFolder::Ciphers(int index) {
  std::lock_guard lock(mutex_);
  // A new index gets an empty pointer here. The objects live on the heap, so references handed out
  // earlier stay valid as the map grows.
  std::unique_ptr<ClassicCiphers>& ciphers = ciphers_[index];
  // CipherScripts() would lock mutex_ a second time, which std::mutex does not allow. For the same
  // reason the ClassicCiphers constructor must not call back into a method that locks.
  if (!ciphers) ciphers = std::make_unique<ClassicCiphers>(*this, CipherScriptsLocked(), index);
  return *ciphers;
}

const std::vector<ScriptCiphers>& ProgramFolder::CipherScripts() {
  std::lock_guard lock(mutex_);
  return CipherScriptsLocked();
}

// Call only with mutex_ held.
const std::vector<ScriptCiphers>& ProgramFolder::CipherScriptsLocked() {
  // The pointer, not the vector's size, tells whether the tables were read, so an empty result is
  // kept too.
  if (!scripts_) {
    scripts_ = std::make_unique<std::vector<ScriptCiphers>>(ReadCipherScripts(env_, directory_));
  }
  return *scripts_;
}

}  // namespace quarvex
