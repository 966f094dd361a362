#pragma once

#include "media/MediaPath.h"

#include <QList>
#include <QStringList>

// Where the media come from, in the order they are searched: a school's or a
// user's own pictures and recordings, in folders no install, upgrade or
// removal touches, then the media shipped with the program. Each folder holds
// IMAGE and WAVE laid out as the shipped media are; an own folder may hold any
// subset.
struct MediaFolders {
    QStringList own;
    QString shipped;
};

// The folders the program reads now. The shipped media are the current
// folder's when it holds IMAGE or WAVE, else those beside the executable, else
// the installed ones (setInstalledMediaFolder), else the current folder again,
// so that reports name where the program looked. A shipped folder holding a
// folder OWN is self-contained (the portable folder): that is its only own
// folder; otherwise the system's own folders (ownMediaFolders) are searched.
MediaFolders programMediaFolders();

// The media folder of this install, which main() knows from where it lies.
void setInstalledMediaFolder(const QString &folder);

// The system's folders of own media, searched in this order whether they
// exist or not; the shipped folder is never among them. One per platform.
QStringList ownMediaFolders(const QString &shipped);

// Whether the folder holds IMAGE or WAVE (in any case).
bool holdsMedia(const QString &folder);

// Every file the media path names in the own folders that exist there, in
// search order, then the shipped file, found or not: the program reads the
// first one it can use.
QList<MediaFile> mediaCandidates(const QString &mediaPath, const MediaFolders &folders);
