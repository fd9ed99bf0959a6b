// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/form8.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace quarvex {

namespace {

// The dialog was designed in MS Sans Serif, which Linux desktops lack; font matching
// would put a wider face in its place and cut the texts, so Arial (or its metric twin
// Liberation Sans) stands in for it.
constexpr const char* kDialogFamily = "Arial";

QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

TForm8::TForm8(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("Form8");
  setWindowTitle("Language selection");
  setFont(PixelFont(kDialogFamily, 11, false));
  setFixedSize(503, 84);

  Label1 = new QLabel("Choose interface language", this);
  Label1->setObjectName("Label1");
  Label1->setFont(PixelFont(kDialogFamily, 16, true));
  Label1->setGeometry(20, 17, 217, 20);

  Label2 = new QLabel(QString::fromUtf8("Выберите язык интерфейса"), this);
  Label2->setObjectName("Label2");
  Label2->setFont(PixelFont("Arial", 13, false));
  Label2->setGeometry(44, 44, 164, 16);

  BitBtn1 = new QPushButton("Ok.", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setFont(PixelFont(kDialogFamily, 11, true));
  BitBtn1->setGeometry(343, 57, 75, 25);
  // Return in the list must not stand in for the button: OK comes from the button alone.
  BitBtn1->setAutoDefault(false);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

  // Beside Ok.: from the menu it keeps the current language, at the first start it ends
  // the program, as closing the dialog does.
  BitBtn2 = new QPushButton("Cancel", this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setFont(PixelFont(kDialogFamily, 11, false));
  BitBtn2->setGeometry(423, 57, 75, 25);
  BitBtn2->setAutoDefault(false);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(true);
  // A typed name is the choice itself; it must not turn into a list entry.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setFont(PixelFont(kDialogFamily, 11, true));
  ComboBox1->setCursor(Qt::PointingHandCursor);
  ComboBox1->setGeometry(256, 16, 225, 22);
  ComboBox1->setCurrentIndex(-1);

  // The labels keep their places but take the width of their text, whatever the face.
  Label1->adjustSize();
  Label2->adjustSize();

  setTabOrder(BitBtn1, BitBtn2);
  setTabOrder(BitBtn2, ComboBox1);
  BitBtn1->setFocus();
}

}  // namespace quarvex
