#pragma once

#include <functional>

class QWidget;

// Runs one event handler so that an exception ends that handler only: the error's message is
// shown in an error box captioned with the application title, and the event loop goes on.
// Qt never sees the exception.
void runGuarded(QWidget *parent, const std::function<void()> &handler) noexcept;
