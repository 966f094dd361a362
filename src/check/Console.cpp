#include "check/Console.h"

#include <unistd.h>

namespace console {

void write(std::FILE *stream, const QString &text) {
    std::fputs(text.toUtf8().constData(), stream);
}

bool isTerminal(std::FILE *stream) {
    return isatty(fileno(stream));
}

void eraseLine(std::FILE *stream, int) {
    std::fputs("\r\033[K", stream);
}

// A terminal outlives the programs started in it.
void waitIfOwnConsole() {}

} // namespace console
