// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: creates the main window and the about window and runs the
// event loop until the main window is closed or the exit command ends the process.
#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "gui/about_window.h"
#include "gui/application_errors.h"
#include "gui/main_window.h"
#include "platform/program_directory.h"
#include "platform/writable_folders.h"

namespace {

// Whether Qt has a display to open: a display server named in the environment, or a
// platform chosen explicitly (QT_QPA_PLATFORM or -platform).
bool DisplayAvailable(int argc, char* argv[]) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!DisplayAvailable(argc, argv)) {
    std::cerr << "quarvex: no display to show the window on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set); quarvex-cli counts without a window.\n";
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(quarvex::kApplicationTitle);
  // The program's icon, shipped beside it; without it the windows use the desktop's own.
  const std::string icon = quarvex::ProgramDirectory() + "quarvex.png";
  if (quarvex::RegularFileExists(icon)) {
    QApplication::setWindowIcon(QIcon(QString::fromStdString(icon)));
  }

  quarvex::QtMessageBoxes boxes;
  quarvex::DesktopUrlOpener opener;
  const std::string directory = quarvex::ProgramDirectory();
  const quarvex::WritableFolders writable = quarvex::WritableFoldersOf(directory);
  quarvex::ProgramState state{directory, writable.settings, writable.page, "", {}, &boxes, &opener};
  quarvex::TForm1 main_window(state);  // runs FormCreate
  // A language choice cancelled at the first start ends the program unseen.
  if (main_window.TerminateRequested()) return 0;
  quarvex::TForm2 about_window(state);
  main_window.SetAboutWindow(&about_window);
  main_window.show();  // the first showing runs FormShow
  return QApplication::exec();
}
