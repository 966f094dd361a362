#pragma once

#include <QSize>
#include <QString>

// A file the check tells how to fix: the one the program reads now, and where
// the fixed one goes so that the program reads it (absolute, '/'-separated).
struct Fix {
    QString from, to;
};

// The command of `pattern` ("sox {in} -b 16 {out}") for the system's own
// shell, to run as printed from any folder: paths absolute and quoted where
// they need it, the target's folder made first, and a file fixed in place
// written beside it, then moved over it.
QString fixCommand(const QString &pattern, const Fix &fix);

// The commands that make, from the picture `from`, the picture `to` at `size`
// pixels and its @2x partner `twoTimesTo` at twice that (ImageMagick), for the
// system's own shell, to run as printed from any folder.
QString picturesCommand(const QString &from, const QString &to, const QString &twoTimesTo,
                        QSize size);
