#include "TafelTable.h"

#include "controls/Application.h"

namespace tafel {

namespace {

constexpr Group Vowel = Group::Vowel, Consonant = Group::Consonant;
constexpr Side Left = Side::Left, Right = Side::Right;
using enum Cell;

// Board order. Design font colour 0x0000ff is pure red (E, Ə, İ, Ö, Ü start so);
// the presses and releases of A, C, D and E are bound to other cells' handlers.
// Columns: suffix, row, column, caption, group, design font colour, preview side,
// cell picture, sound, key word, word list, picture, recording, and the cells whose
// handlers the label press, picture press, label release and picture release run.
// clang-format off
const LetterRow table[] = {
    {"A",  1, 1, "A a",  Vowel,     3277005,  Right, "board/A.gif",  1,  "ayı",     "at - alma - ana - ata - nar - araba",          "IMAGE\\AYI.jpg",     "WAVE\\AYI.wav",     {CC, CC, CC, CC}},
    {"B",  1, 2, "B b",  Consonant, 9195570,  Right, "board/B.gif",  2,  "balıq",   "bal - bala - badam - bulud - balon",           "IMAGE\\BALIQ.JPG",   "WAVE\\BALIQ.wav",   {B, B, B, B}},
    {"C",  1, 3, "C c",  Consonant, 9195570,  Right, "board/C.gif",  3,  "cücə",    "can - cavab - bacı - ceyran - corab",          "IMAGE\\CUCE.JPG",    "WAVE\\CUCE.wav",    {B, CC, C, C}},
    {"CC", 1, 4, "Ç ç",  Consonant, 9195570,  Right, "board/CC.png", 4,  "çay",     "çadır - çırağ - çöl - çöp - çiçək - çoban",    "IMAGE\\CAY.jpg",     "WAVE\\CAY.wav",     {CC, CC, CC, CC}},
    {"D",  1, 5, "D d",  Consonant, 9195570,  Left,  "board/D.gif",  5,  "dəvə",    "dil - don - dodaq - dovşan - durna",           "IMAGE\\DEVE.JPG",    "WAVE\\DEVE.wav",    {EE, EE, EE, EE}},
    {"E",  1, 6, "E e",  Vowel,     0x0000ff, Left,  "board/E.gif",  6,  "ev",      "el - elm - sel - Elşad - Elnur - eyvan",       "IMAGE\\EV.JPG",      "WAVE\\EV.wav",      {EE, EE, EE, EE}},
    {"EE", 1, 7, "Ə ə",  Vowel,     0x0000ff, Left,  "board/EE.jpg", 7,  " əlcək ", "əl - ət - nənə - nanə - gəmi - Tərlan",        "IMAGE\\ELCEK.JPG",   "WAVE\\ELCEK.wav",   {EE, EE, EE, EE}},
    {"F",  1, 8, "F f",  Consonant, 9195570,  Left,  "board/F.gif",  8,  "fil",     "fincan - fındıq - qəfəs - film - nəfəs",       "IMAGE\\FIL.JPG",     "WAVE\\FIL.wav",     {F, F, F, F}},
    {"G",  2, 1, "G g",  Consonant, 9195570,  Right, "board/G.gif",  9,  "gül",     "gün - göy - göl - göz - gözəl - gecə",         "IMAGE\\GUL.JPG",     "WAVE\\GUL.wav",     {G, G, G, G}},
    {"GG", 2, 2, "Ğ ğ",  Consonant, 9195570,  Right, "board/GG.gif", 10, "soğan",   "ağ - bağ - sağ - dağ - yağ - buğda",           "IMAGE\\SOGAN.JPG",   "WAVE\\SOGAN.wav",   {GG, GG, GG, GG}},
    {"H",  2, 3, "H h",  Consonant, 9195570,  Right, "board/H.gif",  11, "hulu",    "hava - heyva - həyət - səhər - şəhər",         "IMAGE\\HULU.JPG",    "WAVE\\HULU.wav",    {H, H, H, H}},
    {"X",  2, 4, "X x",  Consonant, 9195570,  Right, "board/X.gif",  12, "xoruz",   "ox - xal - yaxşı - xala - xırda - axtar",      "IMAGE\\XORUZ.JPG",   "WAVE\\XORUZ.wav",   {X, X, X, X}},
    {"II", 2, 5, "I ı",  Vowel,     3277005,  Left,  "board/II.jpg", 14, "qarpız",  "qaşıq - sandıq - qız - arı - sarı - alır",     "IMAGE\\QARPIZ.JPG",  "WAVE\\QARPIZ.wav",  {II, II, II, II}},
    {"I",  2, 6, "İ i",  Vowel,     0x0000ff, Left,  "board/I.png",  13, "it",      "il - ilan - ip - iki - iş - dil - iti - keçi", "IMAGE\\IT.JPG",      "WAVE\\IT.wav",      {I, I, I, I}},
    {"J",  2, 7, "J j",  Consonant, 9195570,  Left,  "board/J.jpg",  15, "jaket",   "jalə - qaraj - jurnal - qıjıltı - əjdaha",     "IMAGE\\JAKET.JPG",   "WAVE\\JAKET.wav",   {J, J, J, J}},
    {"K",  2, 8, "K k",  Consonant, 9195570,  Left,  "board/K.gif",  16, "kəpənək", "kitab - karton - park - kanal - kiçik",        "IMAGE\\KEPENEK.JPG", "WAVE\\KEPENEK.wav", {K, K, K, K}},
    {"Q",  3, 1, "Q q",  Consonant, 9195570,  Left,  "board/Q.gif",  17, "qurd",    "qaz - qız - quş - qaş - qonaq - qar",          "IMAGE\\QURD.JPG",    "WAVE\\QURD.wav",    {Q, Q, Q, Q}},
    {"L",  3, 2, "L l ", Consonant, 9195570,  Left,  "board/L.gif",  18, "lalə",    "ləyən - nal - şal - lal - al - əl - sol",      "IMAGE\\LALE.JPG",    "WAVE\\LALE.wav",    {L, L, L, L}},
    {"M",  3, 3, "M m",  Consonant, 9195570,  Left,  "board/M.gif",  19, "meşə",    "mal - maral - alma - maşa - maşın",            "IMAGE\\MESE.JPG",    "WAVE\\MESE.wav",    {M, M, M, M}},
    {"N",  3, 4, "N n",  Consonant, 9195570,  Left,  "board/N.png",  20, "nar",     "nabat - noxud - noğul - nənə - nişan",         "IMAGE\\NAR.JPG",     "WAVE\\NAR.wav",     {N, N, N, N}},
    {"O",  3, 5, "O o",  Vowel,     3277005,  Right, "board/O.gif",  21, "od",      "ot - ox - odun - oraq - doşab - bol",          "IMAGE\\OD.JPG",      "WAVE\\OD.wav",      {O, O, O, O}},
    {"OO", 3, 6, "Ö ö",  Vowel,     0x0000ff, Right, "board/OO.gif", 22, "ördək",   "öküz - köpük - çörək - ölkə - söz",            "IMAGE\\ORDEK.JPG",   "WAVE\\ORDEK.wav",   {OO, OO, OO, OO}},
    {"P",  3, 7, "P p",  Consonant, 9195570,  Right, "board/P.png",  23, "pəncərə", "paltar - papaq - pambıq - torpaq",             "IMAGE\\PENCERE.JPG", "WAVE\\PENCERE.wav", {P, P, P, P}},
    {"R",  3, 8, "R r ", Consonant, 9195570,  Right, "board/R.jpg",  24, "radio",   "Rəna - rəng - tar - tor - arpa - nar",         "IMAGE\\RADIO.JPG",   "WAVE\\RADIO.wav",   {R, R, R, R}},
    {"S",  4, 1, "S s",  Consonant, 9195570,  Left,  "board/S.gif",  25, "saat",    "su - səs - sərin - süd - sovqat - saç",        "IMAGE\\SAAT.JPG",    "WAVE\\SAAT.wav",    {S, S, S, S}},
    {"SS", 4, 2, "Ş ş",  Consonant, 9195570,  Left,  "board/SS.gif", 26, "şir",     "şam - şar - aş - şal - şor - şorba",           "IMAGE\\SIR.jpg",     "WAVE\\SIR.wav",     {SS, SS, SS, SS}},
    {"T",  4, 3, "T t ", Consonant, 9195570,  Left,  "board/T.gif",  27, "tısbağa", "tülkü - toyuq - tut - top - balta - tar",      "IMAGE\\TISBAGA.jpg", "WAVE\\TISBAGA.wav", {T, T, T, T}},
    {"U",  4, 4, "U u",  Vowel,     3277005,  Left,  "board/U.jpg",  28, "uşaq",    "ulduz - usta - un - duz - tut - uzaq",         "IMAGE\\USAQ.JPG",    "WAVE\\USAQ.wav",    {U, U, U, U}},
    {"UU", 4, 5, "Ü ü",  Vowel,     0x0000ff, Right, "board/UU.jpg", 29, "üzüm",    "üç - süd - ütü - ürək - bülbül - külək",       "IMAGE\\UZUM.JPG",    "WAVE\\UZUM.wav",    {UU, UU, UU, UU}},
    {"V",  4, 6, "V v",  Consonant, 9195570,  Right, "board/V.gif",  30, "duvar",   "ov - ver - var - vur - yuva - vətən",          "IMAGE\\DUVAR.JPG",   "WAVE\\DUVAR.wav",   {V, V, V, V}},
    {"Y",  4, 7, "Y y",  Consonant, 9195570,  Right, "board/Y.gif",  31, "yarpaq",  "yumurta - yay - yaş - yoldaş - Yaşar",         "IMAGE\\YARPAQ.JPG",  "WAVE\\YARPAQ.wav",  {Y, Y, Y, Y}},
    {"Z",  4, 8, "Z z",  Consonant, 9195570,  Right, "board/Z.gif",  32, "zürafə",  "zurna - zəncir - saz - yaz - dəniz",           "IMAGE\\ZURAFE.JPG",  "WAVE\\ZURAFE.wav",  {Z, Z, Z, Z}},
};
// clang-format on

} // namespace

std::span<const LetterRow> letters() {
    return table;
}

const LetterRow &letter(Cell cell) {
    return table[int(cell)];
}

QColor groupColor(Group group) {
    return group == Group::Vowel ? ctl::colors::accentRed : ctl::colors::panelBlue;
}

} // namespace tafel
