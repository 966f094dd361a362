#pragma once

#include <QString>
#include <cstdio>

// Where the check's report goes: a terminal or console, or a file or pipe.
// One implementation per system (Console.cpp, ConsoleWindows.cpp).
namespace console {

// Writes the text so that a console shows its letters (Windows' console
// takes them as wide characters), and as UTF-8 to a file or pipe.
void write(std::FILE *stream, const QString &text);
// Whether the stream is a terminal or console a line can be rewritten on.
bool isTerminal(std::FILE *stream);
// Rewrites the current line empty, a line of the given width at most.
void eraseLine(std::FILE *stream, int width);
// Keeps a console that was opened for the check alone (a double click)
// open until a key is pressed, with the report on it.
void waitIfOwnConsole();

} // namespace console
