#pragma once

#include <QStringList>

namespace ctl {

// Lives while the application object is made. Should no display open there,
// it says so plainly, in Azerbaijani and English, and ends the program with
// status 1, where Qt would abort advising to reinstall the program. Qt's
// messages meanwhile are held back: they are passed on by opened(), or, on a
// failure, only where they tell more than "no display".
class DisplayOpening {
public:
    // The program's arguments: they may name the display or the platform.
    explicit DisplayOpening(const QStringList &arguments);
    DisplayOpening(const DisplayOpening &) = delete;
    DisplayOpening &operator=(const DisplayOpening &) = delete;
    ~DisplayOpening();
    // The application object is made: Qt's messages go out as usual again.
    void opened();
};

} // namespace ctl
