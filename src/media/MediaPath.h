#pragma once

#include <QByteArray>
#include <QString>

// A media path ("IMAGE\AYI.jpg") resolved against a media folder.
struct MediaFile {
    QString path; // absolute, '/'-separated; as written when nothing matched
    bool found = false;
    int error = 0; // when not found: the system's reason (no such file, no permission)
};

// Finds the file a media path names the way the original file system did:
// folder and file names match without regard to case, the exact spelling
// first. Components that would leave the folder ("..", ".", empty or
// absolute) never match.
MediaFile resolveMediaPath(const QString &mediaPath, const QString &folder);

// The same picture drawn at twice the resolution, for screens scaled above
// 1: "IMAGE\NAR.JPG" -> "IMAGE\NAR@2x.JPG", ":/art/menu/Rand.png" ->
// ":/art/menu/Rand@2x.png". Works on media paths and resource paths alike.
QString twoTimesPath(const QString &path);

// The bytes of a media file, or why there are none.
struct MediaBytes {
    QByteArray bytes;
    QString failure; // empty when the bytes were read
};

// Reads a whole media file without ever blocking: only a regular file is read
// (a pipe or a device named like a picture is refused at once), and never more
// than `limit` bytes, whatever its size claims. The failure is the system's
// own reason ("Permission denied"), or "File too large" above the limit.
MediaBytes readMediaFile(const QString &path, qint64 limit);
