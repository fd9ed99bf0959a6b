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

std::vector<std::string> ClassicCiphersPanel::LinesOf(ProgramFolder& folder, int alphabet_index,
                                                      const std::string& phrase,
                                                      const MessageTable& messages) {
  if (alphabet_index == kChooseAlphabet) {
    alphabet_index = BestCoveringAlphabetIndex(folder.Alphabets(), phrase, true);
  }
  if (alphabet_index < 0) return {};
  // Plain text in one direction: a right-to-left letter or word is isolated, so a
  // Hebrew or Arabic sum reads in its order and commas stay between the words.
  return ClassicLines(messages, folder.Ciphers(alphabet_index).Figures(phrase, messages), true);
}

void ClassicCiphersPanel::ShowLines(const std::vector<std::string>& lines) {
  QStringList shown;
  for (const std::string& line : lines) shown << QString::fromStdString(line);
  setText(shown.join('\n'));
  setVisible(!shown.isEmpty());
}

}  // namespace quarvex
