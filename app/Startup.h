#pragma once

// Starts the program: the toolkit, the look, the main window and the event loop, until the
// window closes. Returns the exit status. The command line is ignored.
int runQelmaro(char *programPath);

class QApplication;

// Start-up's settings of the application, before the window is made: its title (the caption
// of its message boxes), its desktop id and its look.
void setUpApplication(QApplication &app);
