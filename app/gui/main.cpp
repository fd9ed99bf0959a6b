// The desktop program: creates the main window and the about window and runs the
// event loop until the main window is closed or the exit command ends the process.
#include <QApplication>

#include "app/gui/about_window.h"
#include "app/gui/application_errors.h"
#include "app/gui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(quarvex::kApplicationTitle);

  quarvex::TForm1 main_window;  // runs FormCreate
  // A language choice cancelled at the first start ends the program unseen.
  if (main_window.TerminateRequested()) return 0;
  quarvex::TForm2 about_window;
  main_window.show();  // the first showing runs FormShow
  return QApplication::exec();
}
