#!/usr/bin/env python3
"""Checks the listener's scoring on fixed strings; no model needed."""

import unittest

from score import heard_as, number_words

# heard, text, counts as heard
CASES = [
    ("Bazar ertəsi.", "bazar ertəsi", True),
    ("bazar-ertəsi", "bazar ertəsi", True),
    ("Bazarertəsi!", "bazar ertəsi", True),
    ("  ÇƏRŞƏNBƏ AXŞAMI ", "çərşənbə axşamı", True),
    ("İyun", "İyun", True),
    ("iyun", "İyun", True),
    ("Iyun", "İyun", True),  # the dotless capital written for İ
    ("QIŞ", "Qış", True),
    ("Qis", "Qış", False),  # ı and i are different vowels
    ("sifir", "sıfır", False),
    ("0", "sıfır", True),
    ("7.", "yeddi", True),
    ("70", "yetmiş", True),
    ("100", "yüz", True),
    ("1 000", "min", True),
    ("1,000", "min", True),
    ("17", "yeddi", False),
    ("yed", "yeddi", False),
    ("", "ev", False),
    ("Eva", "ev", False),
]

# n, words
NUMBERS = [(0, "sıfır"), (8, "səkkiz"), (40, "qırx"), (66, "altmış altı"), (100, "yüz"),
           (247, "iki yüz qırx yeddi"), (1000, "min"), (2024, "iki min iyirmi dörd")]


class Scoring(unittest.TestCase):
    def test_heard_as(self):
        for heard, text, expected in CASES:
            with self.subTest(heard=heard, text=text):
                self.assertEqual(heard_as(heard, text), expected)

    def test_number_words(self):
        for n, words in NUMBERS:
            with self.subTest(n=n):
                self.assertEqual(number_words(n), words)


if __name__ == "__main__":
    unittest.main()
