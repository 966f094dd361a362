#pragma once

#include <QColor>
#include <QPoint>
#include <span>

// The alphabet table: everything the board shows and plays for each letter,
// one row per cell in board order.
namespace tafel {

enum class Group { Vowel, Consonant };
// The cells by suffix, in board order.
enum class Cell {
    A,
    B,
    C,
    CC,
    D,
    E,
    EE,
    F,
    G,
    GG,
    H,
    X,
    II,
    I,
    J,
    K,
    Q,
    L,
    M,
    N,
    O,
    OO,
    P,
    R,
    S,
    SS,
    T,
    U,
    UU,
    V,
    Y,
    Z
};
enum class Side { Left, Right };

struct LetterRow {
    const char *suffix; // ends the names of the cell's controls and handlers
    int row, column;    // place on the 4 x 8 grid
    const char *caption;
    Group group;
    unsigned designFontColor; // 24-bit colour value, low byte red
    Side side;                // preview panel used while the cell is pointed at
    const char *cellPicture;  // embedded picture, below :/art/
    int sound;                // embedded sound number
    const char *keyWord;
    const char *wordList;
    const char *picture;   // media path of the preview picture
    const char *recording; // media path of the word recording
    // The cells whose press and release handlers ("LabelBMouseDown") are bound
    // to press and release on the label and the picture.
    struct {
        Cell labelDown, pictureDown, labelUp, pictureUp;
    } bound;
};

std::span<const LetterRow> letters();
const LetterRow &letter(Cell cell);

QColor groupColor(Group group);

// Where a cell lies on the board's main panel.
inline QPoint cellPlace(const LetterRow &row) {
    return {2 + 112 * (row.column - 1), 2 + 157 * (row.row - 1)};
}

} // namespace tafel
