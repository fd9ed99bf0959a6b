// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace quarvex {

// The language dialog "Form8": a prompt in English and in Russian, an editable list of
// the available languages, an "Ok." button and a "Cancel" button. Only Ok. accepts the
// dialog; Cancel, like closing it any other way, rejects it. The chosen language is ComboBox1's
// edit text. It is never translated, and it is created once and reused, hidden between showings.
class TForm8 : public QDialog {
  Q_OBJECT

 public:
  // Builds the dialog with its fixed texts and layout; the list starts empty with no
  // entry selected. `parent` may be null: the dialog is then centred on the screen.
  explicit TForm8(QWidget* parent = nullptr);

  // The controls, named as the object names the tests and the language code use.
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;  // Cancel
  QComboBox* ComboBox1;
};

}  // namespace quarvex
