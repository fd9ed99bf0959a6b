// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/classic_ciphers_panel.h"

#include <QStringList>

#include "core/alphabet_choice.h"
#include "core/alphabet_files.h"
#include "core/count_run.h"

namespace quarvex {

ClassicCiphersPanel::ClassicCiphersPanel(QWidget* parent) : QLabel(parent) {
  setObjectName("ClassicCiphers");
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ClassicCiphersPanel::ShowPhrase(const std::string& directory, int alphabet_index,
                                     const std::string& phrase, const MessageTable& messages) {
  if (directory != directory_) {
    ciphers_.clear();
    directory_ = directory;
  }
  if (alphabet_index == kChooseAlphabet) {
    alphabet_index = BestCoveringAlphabetIndex(LoadAlphabetTexts(directory), phrase, true);
  }
  if (alphabet_index < 0) {
    clear();
    hide();
    return;
  }
  std::unique_ptr<ClassicCiphers>& ciphers = ciphers_[alphabet_index];
  if (!ciphers) ciphers = std::make_unique<ClassicCiphers>(directory, alphabet_index);
  QStringList lines;
  for (const std::string& line : ClassicLines(messages, ciphers->Figures(phrase, messages))) {
    lines << QString::fromStdString(line);
  }
  setText(lines.join('\n'));
  setVisible(!lines.isEmpty());
}

}  // namespace quarvex
