// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "gui/program_state.h"

class QFrame;
class QLabel;

namespace quarvex {

// The about window: program name, version, licence, authorship and web address on a framed
// panel, without a title bar. A click anywhere closes it with the result Accepted (1),
// except a click on the address, which opens the address and leaves it open. Escape closes
// it as a click does; it handles no other key. Created hidden at start and shown modally by the
// main window's About1.
class TForm2 : public QDialog {
  Q_OBJECT

 public:
  // Builds the window hidden. `state` (folder, language, boxes, opener) must outlive it.
  explicit TForm2(ProgramState& state, QWidget* parent = nullptr);
  ~TForm2() override;
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;  // program name
  QLabel* Label2 = nullptr;  // authorship
  QLabel* Label3 = nullptr;  // version
  QLabel* Label4 = nullptr;  // web address; its current text is the address opened
  QLabel* Label5 = nullptr;  // licence

  // Ends the modal showing with the result Accepted; the window is hidden, not destroyed.
  void FormClick();
  // Opens the current text of Label4 as a web address (http or https only, so that a
  // language file cannot make it open anything else); the window stays open.
  void Label4Click();
  // Every showing: centres the window and translates it.
  void FormShow();

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sizes the labels to their texts, keeping the address on the panel.
  void FitLabels();

  ProgramState& state_;
};

}  // namespace quarvex
