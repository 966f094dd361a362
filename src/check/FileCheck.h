#pragma once

#include "check/Findings.h"

// The checks of one media file, each as the program itself reads it. Paths
// are media paths ("IMAGE\AYI.jpg"), resolved against the current folder
// without regard to case, as the program does.

// A picture: present, a regular file within the size cap, decoding whole;
// and its @2x picture, when there is one, decoding at exactly twice the size.
Findings checkPicture(const QString &mediaPath);

// A word recording: present, a regular file within the size cap, and a sound
// the program plays (checkSound).
Findings checkRecording(const QString &mediaPath);

// Embedded sound `number` as built into the program, and the recording that
// overrides it when one is there.
Findings checkEmbeddedSound(int number);
