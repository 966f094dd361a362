#!/usr/bin/env python3
"""Writes the recording guides from recordings.tsv and their texts.

    tools/speech/guide.py           writes docs/recording.md and docs/recording.az.md
    tools/speech/guide.py --check   exits 1, showing the difference, when a committed
                                    guide is not what it would write

The texts are guide.en.md.in and guide.az.md.in beside this script; each holds
{{table}} where the table of recordings goes: every recording's file name in the
media folder, what it replaces, the words to say and the windows that play it.
"""

import argparse
import difflib
import sys
from pathlib import Path

from generate import ROOT, read_table

HERE = Path(__file__).parent

WINDOWS = {
    "en": {"board": "Alphabet board", "handwriting": "Handwriting", "numbers": "Numbers",
           "calendar": "Time and calendar"},
    "az": {"board": "ABC lövhə", "handwriting": "Əlyazma", "numbers": "Rəqəmlər",
           "calendar": "Vaxt"},
}
HEADINGS = {
    "en": ("File in your folder", "Replaces", "Say", "Played in"),
    "az": ("Öz qovluğunuzda fayl", "Nəyi əvəz edir", "Deyin", "Harada səslənir"),
}
BUILT_IN = {"en": "built-in sound {}", "az": "daxili səs {}"}
WORD = {"en": "the word recording", "az": "söz yazısı"}
GUIDES = {"en": ROOT / "docs/recording.md", "az": ROOT / "docs/recording.az.md"}


def table(language: str) -> str:
    lines = ["| " + " | ".join(HEADINGS[language]) + " |", "|---|---|---|---|"]
    for row in read_table():
        name = Path(row.file).name
        embedded = row.file.startswith("resources/wave/")
        replaces = BUILT_IN[language].format(Path(name).stem) if embedded else WORD[language]
        windows = ", ".join(WINDOWS[language][w] for w in row.windows)
        lines.append(f"| `WAVE/{name}` | {replaces} | {row.text} | {windows} |")
    return "\n".join(lines)


def guide(language: str) -> str:
    text = (HERE / f"guide.{language}.md.in").read_text(encoding="utf-8")
    return text.replace("{{table}}", table(language))


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the committed guides instead of writing them")
    args = parser.parse_args()
    stale = False
    for language, path in GUIDES.items():
        wanted = guide(language)
        if not args.check:
            path.write_text(wanted, encoding="utf-8")
            continue
        current = path.read_text(encoding="utf-8") if path.exists() else ""
        if current != wanted:
            stale = True
            sys.stdout.writelines(difflib.unified_diff(
                current.splitlines(keepends=True), wanted.splitlines(keepends=True),
                str(path.relative_to(ROOT)), "written now"))
    if stale:
        sys.exit("The recording guides are out of date: run tools/speech/guide.py")


if __name__ == "__main__":
    main()
