#include "check/Commands.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

#ifdef Q_OS_WIN
// ImageMagick's own name on Windows, where `convert` is a tool of the system's.
const QString imageTool = QStringLiteral("magick");
// cmd: a path with spaces or its own special characters in double quotes.
QString quoted(const QString &path) {
    const QString native = QDir::toNativeSeparators(path);
    static const QRegularExpression plain(R"(^[^\s&()\[\]{}^=;!'+,`~%"<>|]+$)");
    return plain.match(native).hasMatch() ? native : '"' + native + '"';
}
QString makeFolder(const QString &folder) {
    return QString("mkdir %1 2>nul & ").arg(quoted(folder));
}
QString moveOver(const QString &from, const QString &to) {
    return QString(" && move /y %1 %2").arg(quoted(from), quoted(to));
}
#else
const QString imageTool = QStringLiteral("convert");
// POSIX shells: anything but plain characters in single quotes.
QString quoted(const QString &path) {
    static const QRegularExpression plain(R"(^[A-Za-z0-9_@%+=:,./-]+$)");
    if (plain.match(path).hasMatch()) return path;
    return '\'' + QString(path).replace('\'', QStringLiteral("'\\''")) + '\'';
}
QString makeFolder(const QString &folder) {
    return QString("mkdir -p %1 && ").arg(quoted(folder));
}
QString moveOver(const QString &from, const QString &to) {
    return QString(" && mv -f %1 %2").arg(quoted(from), quoted(to));
}
#endif

} // namespace

QString fixCommand(const QString &pattern, const Fix &fix) {
    const QFileInfo target(fix.to);
    const bool inPlace = QFileInfo(fix.from).absoluteFilePath().compare(target.absoluteFilePath(),
                                                                        Qt::CaseInsensitive) == 0;
    const QString written =
        inPlace ? target.path() + '/' + target.completeBaseName() + ".new.wav" : fix.to;
    QString command =
        QString(pattern).replace("{in}", quoted(fix.from)).replace("{out}", quoted(written));
    if (inPlace) command += moveOver(written, fix.to);
    if (!target.dir().exists()) command.prepend(makeFolder(target.path()));
    return command;
}

QString picturesCommand(const QString &from, const QString &to, const QString &twoTimesTo,
                        QSize size) {
    // Exactly this size ('!'), as the program stretches or fits it anyway.
    const auto resized = [&](const QString &target, QSize at) {
        const QString geometry = QString("%1x%2!").arg(at.width()).arg(at.height());
        return QString("%1 %2 -resize %3 %4")
            .arg(imageTool, quoted(from), quoted(geometry), quoted(target));
    };
    // The partner first: `to` may be `from` itself.
    QString command = resized(twoTimesTo, size * 2) + " && " + resized(to, size);
    const QFileInfo target(to);
    if (!target.dir().exists()) command.prepend(makeFolder(target.path()));
    return command;
}
