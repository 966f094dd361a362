#include "check/Console.h"

#include <io.h>
#include <windows.h>

namespace console {

namespace {

HANDLE handleOf(std::FILE *stream) {
    return HANDLE(_get_osfhandle(_fileno(stream)));
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode);
}

} // namespace

void write(std::FILE *stream, const QString &text) {
    const HANDLE handle = handleOf(stream);
    if (!isConsole(handle)) {
        std::fputs(text.toUtf8().constData(), stream);
        return;
    }
    std::fflush(stream);
    DWORD written = 0;
    WriteConsoleW(handle, text.utf16(), DWORD(text.size()), &written, nullptr);
}

bool isTerminal(std::FILE *stream) {
    return isConsole(handleOf(stream));
}

// A console without terminal sequences turned on shows them as they are:
// the line is written over with spaces instead.
void eraseLine(std::FILE *stream, int width) {
    write(stream, QLatin1Char('\r') + QString(width, QLatin1Char(' ')) + QLatin1Char('\r'));
}

void waitIfOwnConsole() {
    DWORD processes[2];
    const bool own = GetConsoleProcessList(processes, 2) == 1;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    // Only where the report is on the console: redirected, nobody reads it there.
    if (!own || !isConsole(input) || !isConsole(GetStdHandle(STD_OUTPUT_HANDLE))) return;
    write(stdout, QStringLiteral("\nBağlamaq üçün bir düymə basın. / Press a key to close.\n"));
    FlushConsoleInputBuffer(input);
    INPUT_RECORD record;
    DWORD read = 0;
    while (ReadConsoleInputW(input, &record, 1, &read) && read == 1)
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
}

} // namespace console
