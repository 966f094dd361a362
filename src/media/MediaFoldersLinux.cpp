#include "media/MediaFolders.h"

#include <QDir>
#include <QStandardPaths>

// The XDG base directories: the user's ($XDG_DATA_HOME, ~/.local/share by
// default), then the machine's ($XDG_DATA_DIRS, /usr/local/share by default),
// each with a folder zemiko. /usr/share belongs to the packages (the package's
// own media lie there), so it holds no own folder; nor is the shipped folder one.
QStringList ownMediaFolders(const QString &shipped) {
    QStringList folders;
    const QString skipped = QDir(shipped).canonicalPath();
    for (const QString &base :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (QDir::cleanPath(base) == QStringLiteral("/usr/share")) continue;
        const QString folder = QDir::cleanPath(base + QStringLiteral("/zemiko"));
        if (skipped.isEmpty() || QDir(folder).canonicalPath() != skipped) folders << folder;
    }
    folders.removeDuplicates();
    return folders;
}
