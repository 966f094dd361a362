#pragma once

#include <QDateTime>
#include <QLocale>

namespace ctl {

// Where windows read the current moment and the user's regional settings for
// dates and times. The program uses the system's; a test or a soak run puts
// its own in, so that no one waits for real seconds to pass.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    virtual QLocale locale() const;
};

const Clock &clock();
// Installing nullptr goes back to the system's clock.
void setClock(const Clock *replacement);

} // namespace ctl
