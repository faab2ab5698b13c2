#pragma once

// Starts the program: the toolkit, the look, the main window and the event loop, until the
// window closes. Returns the exit status. The command line is ignored.
int runQelmaro(const char *programPath);
