#pragma once

#include "check/Commands.h"
#include "check/Findings.h"

#include <QByteArray>

// How a recording's file is met by the program's WAVE parser, and whether
// what it holds is fit for a child to hear: length, level, clipping and
// silence at its ends. The commands it prints write the fixed file as `fix` says.
Findings checkSound(const QByteArray &bytes, const Fix &fix);

// The limits the report names.
namespace soundLimits {
constexpr double shortest = 0.2, longest = 10; // seconds
constexpr double edgeSilence = 0.5;            // seconds before or after the sound
constexpr double quietPeak = -20;              // dBFS: below this it is hard to hear
} // namespace soundLimits
