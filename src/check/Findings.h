#pragma once

#include <QList>
#include <QString>

// One line of the media check's report, in Azerbaijani and in English.
struct Text {
    QString az, en;
};

struct Finding {
    // An error is something the program would not show or play as meant; a
    // warning is something it plays, but that a child hears badly.
    enum Severity { Error, Warning } severity;
    Text what; // what is wrong, then what to do about it
};

using Findings = QList<Finding>;
