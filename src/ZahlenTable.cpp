#include "ZahlenTable.h"

#include <algorithm>

namespace zahlen {

namespace {

using T = TForm_Zahlen;

// The words keep their blanks; 28 has a plain e where 8 and 18 have ə.
// clang-format off
const NumberRow table[] = {
    {0,    "SB0",    &T::SB0Click,    " 0 ",    " sifir ",          33, R"(IMAGE\0.gif)"},
    {1,    "SB1",    &T::SB1Click,    " 1 ",    " bir ",            34, R"(IMAGE\1.gif)"},
    {2,    "SB2",    &T::SB2Click,    " 2 ",    " iki ",            35, R"(IMAGE\2.gif)"},
    {3,    "SB3",    &T::SB3Click,    " 3 ",    " üç ",             36, R"(IMAGE\3.gif)"},
    {4,    "SB4",    &T::SB4Click,    " 4 ",    " dörd ",           37, R"(IMAGE\4.gif)"},
    {5,    "SB5",    &T::SB5Click,    " 5 ",    " beş ",            38, R"(IMAGE\5.gif)"},
    {6,    "SB6",    &T::SB6Click,    " 6 ",    " altı ",           39, R"(IMAGE\6.gif)"},
    {7,    "SB7",    &T::SB7Click,    " 7 ",    " yeddi ",          40, R"(IMAGE\7.gif)"},
    {8,    "SB8",    &T::SB8Click,    " 8 ",    " səkkiz ",         41, R"(IMAGE\8.gif)"},
    {9,    "SB9",    &T::SB9Click,    " 9 ",    " doqquz ",         42, R"(IMAGE\9.gif)"},
    {10,   "SB10",   &T::SB10Click,   " 10 ",   " on ",             43, nullptr},
    {11,   "SB11",   &T::SB11Click,   " 11 ",   " on bir ",         0,  nullptr},
    {12,   "SB12",   &T::SB12Click,   " 12 ",   " on iki ",         0,  nullptr},
    {13,   "SB13",   &T::SB13Click,   " 13 ",   " on üç ",          0,  nullptr},
    {14,   "SB14",   &T::SB14Click,   " 14 ",   " on dörd ",        0,  nullptr},
    {15,   "SB15",   &T::SB15Click,   " 15 ",   " on beş ",         0,  nullptr},
    {16,   "SB16",   &T::SB16Click,   " 16 ",   " on altı ",        0,  nullptr},
    {17,   "SB17",   &T::SB17Click,   " 17 ",   " on yeddi ",       0,  nullptr},
    {18,   "SB18",   &T::SB18Click,   " 18 ",   " on səkkiz ",      0,  nullptr},
    {19,   "SB19",   &T::SB19Click,   " 19 ",   " on doqquz ",      0,  nullptr},
    {20,   "SB20",   &T::SB20Click,   " 20 ",   " iyirmi ",         44, nullptr},
    {21,   "SB21",   &T::SB21Click,   " 21 ",   " iyirmi bir ",     0,  nullptr},
    {22,   "SB22",   &T::SB22Click,   " 22 ",   " iyirmi iki ",     0,  nullptr},
    {23,   "SB23",   &T::SB23Click,   " 23 ",   " iyirmi üç ",      0,  nullptr},
    {24,   "SB24",   &T::SB24Click,   " 24 ",   " iyirmi dörd ",    0,  nullptr},
    {25,   "SB25",   &T::SB25Click,   " 25 ",   " iyirmi beş ",     0,  nullptr},
    {26,   "SB26",   &T::SB26Click,   " 26 ",   " iyirmi altı ",    0,  nullptr},
    {27,   "SB27",   &T::SB27Click,   " 27 ",   " iyirmi yeddi ",   0,  nullptr},
    {28,   "SB28",   &T::SB28Click,   " 28 ",   " iyirmi sekkiz ",  0,  nullptr},
    {29,   "SB29",   &T::SB29Click,   " 29 ",   " iyirmi doqquz ",  0,  nullptr},
    {30,   "SB30",   &T::SB30Click,   " 30 ",   " otuz ",           45, nullptr},
    {40,   "SB40",   &T::SB40Click,   " 40 ",   " qırx ",           46, nullptr},
    {50,   "SB50",   &T::SB50Click,   " 50 ",   " əlli ",           47, nullptr},
    {60,   "SB60",   &T::SB60Click,   " 60 ",   " altmış ",         48, nullptr},
    {70,   "SB70",   &T::SB70Click,   " 70 ",   " yetmış ",         49, nullptr},
    {80,   "SB80",   &T::SB80Click,   " 80 ",   " səksən ",         50, nullptr},
    {90,   "SB90",   &T::SB90Click,   " 90 ",   " doxsan ",         51, nullptr},
    {100,  "SB100",  &T::SB100Click,  " 100 ",  " yüz ",            52, nullptr},
    {1000, "SB1000", &T::SB1000Click, " 1000 ", " min ",            53, nullptr},
};
// clang-format on

} // namespace

std::span<const NumberRow> numbers() {
    return table;
}

int coverHeight(int number, int column) {
    return 600 - 60 * std::clamp(number - 10 * (column - 1), 0, 10);
}

} // namespace zahlen
