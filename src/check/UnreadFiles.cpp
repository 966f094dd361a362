/*
 * Builds a case-insensitive table of the expected file names from the media paths, then lists each
 * media folder on disk and looks every file up in it. A file that matches no name goes through a
 * chain of guesses, from a doubled extension to a small typing slip, and the result is worded as a
 * warning in both languages. A file that does match is reported only when a twin differing in case
 * is the one chosen. The disk is only read, never changed.
 */
#include "check/UnreadFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace {

Finding warning(const QString &az, const QString &en) {
    return {Finding::Warning, {az, en}};
}

// Edits (insertions, deletions, changes) from one name to the other.
qsizetype distance(const QString &a, const QString &b) {
    // One row of the edit table is enough: row[j] holds the distance from the part of a handled so
    // far to the first j characters of b. It starts as 0, 1, 2..., the cost of building b from
    // nothing.
    QList<qsizetype> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            // Before this assignment row[j] still belongs to the previous row, while row[j - 1] is
            // already new. For "at" and "cat" the row goes 0 1 2 3, then 1 1 1 2, then 2 2 2 1, so
            // the distance is 1.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The name a file of a media folder was probably meant to have, among the
// names the program reads there (lower case to the spelling it reads).
QString meant(const QString &name, const QHash<QString, QString> &known) {
    const QString lower = name.toLower();
    // "13.wav.wav": an extension a file manager hid, typed once more.
    for (QString shorter = lower; shorter.count('.') > 1;) {
        // At least one dot is kept, so a plain "13.wav" skips this loop and a bare stem is never
        // looked up.
        shorter.truncate(shorter.lastIndexOf('.'));
        if (known.contains(shorter)) return known.value(shorter);
    }
    // "01.wav": the built-in sounds are numbered without leading zeros.
    static const QRegularExpression number(R"(^0*(\d+)\..*$)");
    const QRegularExpressionMatch match = number.match(lower);
    // A numbered name is settled here even when the answer is empty; otherwise an unknown "99.wav"
    // could be taken for a slip of "9.wav", one edit away.
    if (match.hasMatch()) return known.value(match.captured(1) + ".wav");
    // The same name with another extension ("AYI.mp3"), or a slip of a letter or two.
    const QString base = QFileInfo(lower).completeBaseName();
    QString closest;
    // With the strict comparison below, only distances of 0 to 2 count, and an empty string is
    // returned when nothing is that close.
    qsizetype best = 3;
    for (auto entry = known.begin(); entry != known.end(); ++entry) {
        if (QFileInfo(entry.key()).completeBaseName() == base) return entry.value();
        const qsizetype d = distance(lower, entry.key());
        if (d < best) best = d, closest = entry.value();
    }
    return closest;
}

// Files of the shipped folder appear by their relative path, others with their folder in front, so
// the reader can tell which copy is meant.
Text shown(const QString &folder, const MediaFolders &folders, const QString &relative) {
    const QString path = folder == folders.shipped ? relative : folder + '/' + relative;
    const QString native = QDir::toNativeSeparators(path);
    return {native, native};
}

} // namespace

Findings unreadFiles(const MediaFolders &folders, const QStringList &mediaPaths) {
    // Per media folder, the names the program reads: lower case to as written.
    QHash<QString, QHash<QString, QString>> read;
    for (const QString &mediaPath : mediaPaths) {
        const QStringList parts = QString(mediaPath).replace('\\', '/').split('/');
        // Paths that are not exactly folder and file are left out. Upper-casing the folder puts
        // differing spellings of it into one table.
        if (parts.size() == 2) read[parts[0].toUpper()].insert(parts[1].toLower(), parts[1]);
    }
    Findings findings;
    for (const QString &folder : folders.own + QStringList{folders.shipped}) {
        for (auto sub = read.begin(); sub != read.end(); ++sub) {
            const MediaFile dir = resolveMediaPath(sub.key(), folder);
            if (!dir.found) continue;
            // Taken from the resolved path, since the key was upper-cased above and may not be the
            // spelling to report.
            const QString subName = QFileInfo(dir.path).fileName();
            const QStringList names =
                QDir(dir.path).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
            for (const QString &name : names) {
                const Text file = shown(folder, folders, subName + '/' + name);
                const auto written = sub->constFind(name.toLower());
                if (written != sub->cend()) {
                    // Two names that differ only in case (where the file
                    // system tells them apart): the program reads one.
                    const auto sameName = [&](const QString &other) {
                        return other.compare(name, Qt::CaseInsensitive) == 0;
                    };
                    // The count includes the file itself, so 1 means it has no twin and is the
                    // file being read.
                    if (std::count_if(names.begin(), names.end(), sameName) == 1) continue;
                    const MediaFile chosen = resolveMediaPath(*written, dir.path);
                    // Of "AYI.jpg" and "ayi.jpg", the one the lookup picks passes silently and the
                    // other gets the warning.
                    if (QFileInfo(chosen.path).fileName() == name) continue;
                    const QString other = QFileInfo(chosen.path).fileName();
                    findings << warning(
                        QString("%1: proqram bu faylı oxumur, onun yerinə %2 faylını oxuyur. "
                                "Birini silin.")
                            .arg(file.az, other),
                        QString("%1: the program does not read this file, it reads %2 instead. "
                                "Remove one of them.")
                            .arg(file.en, other));
                    continue;
                }
                const QString guess = meant(name, *sub);
                // An empty guess means no known name was near enough, so the advice is general
                // instead of naming a file.
                if (guess.isEmpty())
                    findings << warning(QString("%1: proqram bu faylı oxumur. Onu silin və ya "
                                                "proqramın oxuduğu adla adlandırın.")
                                            .arg(file.az),
                                        QString("%1: the program does not read this file. "
                                                "Remove it or give it a name the program reads.")
                                            .arg(file.en));
                else {
                    const Text wanted = shown(folder, folders, subName + '/' + guess);
                    findings << warning(
                        QString("%1: proqram bu faylı oxumur. Bəlkə %2 olmalıdır? Adını "
                                "dəyişin.")
                            .arg(file.az, wanted.az),
                        QString("%1: the program does not read this file. Did you mean %2? "
                                "Rename it.")
                            .arg(file.en, wanted.en));
                }
            }
        }
    }
    return findings;
}
