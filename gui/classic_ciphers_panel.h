// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/classic_figures.h"
#include "core/program_folder.h"
#include "language/message_table.h"

namespace quarvex {

// The part of "How surprising?" that shows the phrase under the classic ciphers of its
// script, outside the family of counting variants: one line per cipher with its letters
// and sum, a mark at 666, and the words of the alphabet's list with the same value. Plain
// text, so a phrase is never read as markup.
class ClassicCiphersPanel : public QLabel {
  Q_OBJECT

 public:
  explicit ClassicCiphersPanel(QWidget* parent = nullptr);

  // The lines of `phrase` under the ciphers of alphabet entry `alphabet_index` of
  // `folder` (kChooseAlphabet: the alphabet a count would choose for it), in the language
  // of `messages`; none when no cipher serves its script. The folder reads each alphabet's
  // tables and word list on first use and keeps them, which takes a second for a long list:
  // call it from the figures' thread, one call at a time, and show the lines with ShowLines.
  std::vector<std::string> LinesOf(ProgramFolder& folder, int alphabet_index,
                                   const std::string& phrase, const MessageTable& messages);
  // Shows `lines` (LinesOf); hidden when there are none.
  void ShowLines(const std::vector<std::string>& lines);
};

}  // namespace quarvex
