#include "controls/Clock.h"

namespace ctl {

namespace {
const Clock systemClock;
const Clock *current = &systemClock;
} // namespace

QDateTime Clock::now() const {
    return QDateTime::currentDateTime();
}

// LANG, LC_ALL and LC_TIME decide, read once by Qt at the first use.
QLocale Clock::locale() const {
    return QLocale::system();
}

const Clock &clock() {
    return *current;
}

void setClock(const Clock *replacement) {
    current = replacement ? replacement : &systemClock;
}

} // namespace ctl
