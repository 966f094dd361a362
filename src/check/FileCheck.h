#pragma once

#include "WindowMedia.h"
#include "check/Findings.h"
#include "media/MediaFolders.h"

// What the check reads, and where the fixes it prints write their files.
struct CheckedMedia {
    MediaFolders folders;
    QString fixes; // a media folder: fixed files go to its IMAGE and WAVE
};

// The checks of one media file, each as the program itself reads it. Paths
// are media paths ("IMAGE\AYI.jpg"), looked for in the own folders, then the
// shipped media, without regard to case, as the program does. An own file
// the program cannot use is an error: the program passes over it.

// A picture: present, a regular file within the size cap, decoding whole,
// and no larger than twice the size the program shows it at; and its @2x
// picture beside it, when there is one, decoding at exactly twice the size.
// What is too large or of the wrong size gets the command that makes both.
Findings checkPicture(const ShownPicture &picture, const CheckedMedia &media);

// A word recording: present, a regular file within the size cap, and a sound
// the program plays (checkSound).
Findings checkRecording(const QString &mediaPath, const CheckedMedia &media);

// Embedded sound `number` as built into the program, and the recordings that
// override it where there are any.
Findings checkEmbeddedSound(int number, const CheckedMedia &media);
