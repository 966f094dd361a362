"""Decides whether a recogniser heard a recording as its text.

Pure functions on strings, so that the rules can be tested without a model.
Case, punctuation and spaces do not count; Azerbaijani capitals fold as the
language does (I to ı, İ to i), and a capital I also counts as İ, since
recognisers often write the dotless capital for both. A number written in
digits counts as its Azerbaijani words.
"""

import re
import unicodedata

UNITS = ["", "bir", "iki", "üç", "dörd", "beş", "altı", "yeddi", "səkkiz", "doqquz"]
TENS = ["", "on", "iyirmi", "otuz", "qırx", "əlli", "altmış", "yetmiş", "səksən", "doxsan"]


def number_words(n: int) -> str:
    """Azerbaijani words for 0 <= n < 1,000,000: 100 is "yüz", 1000 "min"."""
    if n == 0:
        return "sıfır"
    words = []
    thousands, rest = divmod(n, 1000)
    if thousands:
        words += [number_words(thousands)] if thousands > 1 else []
        words.append("min")
    hundreds, rest = divmod(rest, 100)
    if hundreds:
        words += [UNITS[hundreds]] if hundreds > 1 else []
        words.append("yüz")
    tens, units = divmod(rest, 10)
    words += [w for w in (TENS[tens], UNITS[units]) if w]
    return " ".join(words)


def _fold(text: str, capital_i: str) -> str:
    text = unicodedata.normalize("NFC", text)
    text = text.replace("İ", "i").replace("I", capital_i).lower()
    text = text.replace("\u0307", "")  # a combining dot left from a decomposed İ
    text = "".join(c for c in text if c.isalnum())
    # Digits only after punctuation and spaces are gone: "1 000" and "1,000" are 1000.
    if any(c.isdigit() for c in text):
        digits = re.sub(r"\d+", lambda m: number_words(int(m.group()) % 1000000), text)
        text = digits.replace(" ", "")
    return text


def normal_forms(text: str) -> set[str]:
    """The forms text may stand for once case, punctuation, spaces and digits are set aside."""
    return {_fold(text, "ı"), _fold(text, "i")}


def heard_as(heard: str, text: str) -> bool:
    """True when heard is text, written however a recogniser writes it."""
    return _fold(text, "ı") in normal_forms(heard)
