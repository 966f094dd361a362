#include "media/MediaFolders.h"

#include <QDir>
#include <QStandardPaths>

// The XDG base directories: the user's ($XDG_DATA_HOME, ~/.local/share by
// default), then the machine's ($XDG_DATA_DIRS, /usr/local/share and
// /usr/share by default), each with a folder zemiko. The package's own
// /usr/share/zemiko is the shipped media, not an own folder.
QStringList ownMediaFolders(const QString &shipped) {
    QStringList folders;
    const QString skipped = QDir(shipped).canonicalPath();
    for (const QString &base : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString folder = QDir::cleanPath(base + QStringLiteral("/zemiko"));
        if (QDir(folder).canonicalPath() != skipped || skipped.isEmpty()) folders << folder;
    }
    folders.removeDuplicates();
    return folders;
}
