#pragma once

#include "check/Findings.h"
#include "media/MediaFolders.h"

// Every file in the folders' IMAGE and WAVE that the program never reads,
// given every media path it reads ("IMAGE\AYI.jpg"), each with the name it
// was probably meant to have: a warning, as the program runs without it.
Findings unreadFiles(const MediaFolders &folders, const QStringList &mediaPaths);
