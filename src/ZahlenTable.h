#pragma once

#include "Zahlen.h"

#include <span>

namespace zahlen {

// One number button: its name and click handler, the comma text that
// LabelZiffern's lines are set from, the word for TextZiffern, its embedded
// sound (0: none) and its picture for ImagePlus (nullptr: none).
struct NumberRow {
    int number;
    const char *button;
    ctl::Handler TForm_Zahlen::*onClick;
    const char *commaText;
    const char *wordText;
    int sound;
    const char *picture;
};

// The 39 number buttons, from 0 to 1000.
std::span<const NumberRow> numbers();

// The height of cover column k (1 to 10) once number n was clicked: the column
// stands for 10k-9 to 10k and gives up one 60-pixel cell per number it holds
// up to n.
int coverHeight(int number, int column);

} // namespace zahlen
