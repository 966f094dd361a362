#include "media/MediaFolders.h"

#include <QDir>

// One folder for all users, %ProgramData%\Zemiko, which the installer and the
// uninstaller leave alone.
QStringList ownMediaFolders(const QString &shipped) {
    const QString programData = qEnvironmentVariable("ProgramData");
    if (programData.isEmpty()) return {};
    const QString folder = QDir::fromNativeSeparators(programData) + QStringLiteral("/Zemiko");
    if (QDir(folder).canonicalPath() == QDir(shipped).canonicalPath() && QDir(folder).exists())
        return {};
    return {folder};
}
