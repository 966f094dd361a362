/*
 * Picks the folders media are read from, then lists the files a media path names in them. The
 * choice is made afresh on each call, so it follows a changed current directory.
 */
#include "media/MediaFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString installed;

QString portableOwnFolder(const QString &shipped) {
    // A plain file named OWN does not count.
    const MediaFile own = resolveMediaPath(QStringLiteral("OWN"), shipped);
    return own.found && QFileInfo(own.path).isDir() ? own.path : QString();
}

} // namespace

void setInstalledMediaFolder(const QString &folder) {
    installed = QDir::cleanPath(folder);
}

bool holdsMedia(const QString &folder) {
    return resolveMediaPath(QStringLiteral("IMAGE"), folder).found ||
           resolveMediaPath(QStringLiteral("WAVE"), folder).found;
}

MediaFolders programMediaFolders() {
    MediaFolders folders;
    const QString current = QDir::currentPath();
    // applicationDirPath needs an application object; without one this candidate stays empty and
    // is skipped.
    const QString beside =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    folders.shipped = current;
    for (const QString &folder : {current, beside, installed})
        if (!folder.isEmpty() && holdsMedia(folder)) {
            folders.shipped = folder;
            break;
        }
    const QString portable = portableOwnFolder(folders.shipped);
    folders.own = portable.isEmpty() ? ownMediaFolders(folders.shipped) : QStringList{portable};
    return folders;
}

QList<MediaFile> mediaCandidates(const QString &mediaPath, const MediaFolders &folders) {
    QList<MediaFile> candidates;
    for (const QString &folder : folders.own) {
        const MediaFile file = resolveMediaPath(mediaPath, folder);
        // Missing own files are left out: with two own folders and a hit in the second alone, the
        // list has two entries.
        if (file.found) candidates << file;
    }
    return candidates << resolveMediaPath(mediaPath, folders.shipped);
}
