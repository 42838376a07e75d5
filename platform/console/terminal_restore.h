#pragma once

#include <termios.h>

#include <string>

// Putting the terminal back as the program found it, on every way out: the
// normal end, std::exit, an uncaught exception, the signals that end a
// program (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT), and a stop (Ctrl+Z,
// carried out by the console at its next wait). Also notes resizes and
// continues for the console to redraw.
namespace ledgra::terminal_restore {

struct Modes {
  int fd = -1;             // the terminal's output
  termios shellMode{};     // the modes the program found
  std::string leaveBytes;  // switch the mouse, cursor and alternate screen back
};

// Installs the signal handlers, the terminate handler and the exit hook,
// once per process, before the screen library would install its own.
void installHooks();

// What restoring means from now on: `leave` in ordinary code, the modes and
// bytes from a signal handler (where only writes and tcsetattr are safe).
void configure(const Modes& modes, void (*leave)());
// Replaces the bytes (their cursor position depends on the terminal size).
void setLeaveBytes(const std::string& leaveBytes);

// Armed while the program holds the terminal; disarmed while a child has it.
void setArmed(bool armed);
bool armed();

// Restores the terminal if armed, then disarms. Idempotent.
void restoreNow() noexcept;

// Reading clears them: the terminal changed size; the user asked for a stop
// (Ctrl+Z) while the program held the terminal; the program was continued
// after a stop (its screen must be redrawn).
bool takeResized();
bool takeStopRequest();
bool takeContinued();

// Stops the process as SIGTSTP does by default; returns once continued.
void stopProcess();

// Writes every byte, or as many as the terminal takes before an error; safe
// in a signal handler.
void writeAll(int fd, const char* bytes, size_t length);

}  // namespace ledgra::terminal_restore
