#!/usr/bin/env python3
"""Synthesises the program's recorded speech from recordings.tsv.

    tools/speech/generate.py                  every recording in the table
    tools/speech/generate.py FILE...          only these (paths as in the table)
    tools/speech/generate.py --ipa            show what espeak-ng will say, as IPA
    tools/speech/generate.py --out DIR        write DIR/WAVE/<name> instead, e.g. to try
                                              a change or to compare voices by ear
    tools/speech/generate.py --plain --out DIR   espeak-ng's plain voice reading the
                                              bare texts, to compare the table's voice with

Each recording is spoken by espeak-ng, or taken from recorded/<name> where a
person has recorded it, then trimmed, brought to a common loudness, faded at
both ends and written in its format group as a plain 44-byte-header PCM WAVE
file. Needs espeak-ng and sox.
"""

import argparse
import array
import math
import struct
import subprocess
import sys
import tempfile
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
TABLE = Path(__file__).with_name("recordings.tsv")
RECORDED = Path(__file__).with_name("recorded")

VOICE = "az"  # no variant: a recogniser hears it far better than any female variant
PITCH = 65  # a little higher than the default 50, closer to a teacher talking to children

# channels, sample rate
GROUPS = {"A": (1, 44100), "B": (2, 32000), "C": (1, 32000)}

SILENCE = "-55d"  # espeak-ng pads with digital silence; this keeps soft onsets like [h]
ROOM_SILENCE = "-40d"  # above the room noise of a quiet microphone recording
TARGET_RMS_DB = -17.0  # common loudness ...
PEAK_LIMIT_DB = -2.0  # ... unless the peak would pass this
FADE_S = 0.008  # against clicks at the cut edges


class Row(NamedTuple):
    file: str
    group: str
    speed: int
    text: str
    phonemes: str
    windows: list[str]

    def espeak_input(self) -> str:
        return f"[[{self.phonemes}]]" if self.phonemes else self.text


def read_table() -> list[Row]:
    rows = []
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        file, group, speed, text, phonemes, windows = line.split("\t")
        if group not in GROUPS:
            sys.exit(f"{file}: unknown format group {group}")
        rows.append(Row(file, group, int(speed), text, phonemes, windows.split(",")))
    return rows


def espeak(row: Row, *options: str, plain: bool = False) -> bytes:
    voice = ["-v", "az"] if plain else ["-v", VOICE, "-p", str(PITCH), "-s", str(row.speed)]
    said = row.text if plain else row.espeak_input()
    return subprocess.run(["espeak-ng", *voice, *options, "--", said], check=True,
                          capture_output=True).stdout


def sox(*args: str) -> None:
    # -R: repeatable dither, so regenerating gives the same bytes.
    run = subprocess.run(["sox", "-R", *args], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"sox {' '.join(args)}: {run.stderr.strip()}")


def condition(source: Path, group: str, tmp: Path, recorded: bool) -> bytes:
    """Returns the 16-bit PCM samples of source, prepared for group."""
    channels, rate = GROUPS[group]
    raw_float = ["-t", "raw", "-e", "floating-point", "-b", "32", "-c", str(channels),
                 "-r", str(rate)]
    trimmed, final = tmp / "trimmed.f32", tmp / "final.s16"
    # A microphone brings rumble and room noise along; the synthesiser does not.
    silence = ROOM_SILENCE if recorded else SILENCE
    cleanup = ["highpass", "70"] if recorded else []
    sox(str(source), *raw_float, str(trimmed), "channels", "1", *cleanup,
        "silence", "1", "0.01", silence, "reverse", "silence", "1", "0.01", silence, "reverse",
        "rate", "-v", str(rate), "channels", str(channels))
    samples = array.array("f", trimmed.read_bytes())
    if not samples:
        sys.exit(f"{source}: nothing left after trimming silence")
    peak_db = 20 * math.log10(max(abs(s) for s in samples))
    rms_db = 10 * math.log10(sum(s * s for s in samples) / len(samples))
    gain_db = min(TARGET_RMS_DB - rms_db, PEAK_LIMIT_DB - peak_db)
    # The fade needs a file, not a pipe: it measures the length to find the end.
    sox(*raw_float, str(trimmed), "-t", "raw", "-e", "signed", "-b", "16", str(final),
        "gain", f"{gain_db:.2f}", "fade", "h", str(FADE_S), "-0", str(FADE_S))
    return final.read_bytes()


def write_wave(path: Path, pcm: bytes, group: str, shown: Path) -> None:
    """Writes the canonical header: one 16-byte "fmt " chunk, one "data" chunk."""
    channels, rate = GROUPS[group]
    block_align = channels * 2
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(pcm), b"WAVE",
                         b"fmt ", 16, 1, channels, rate, rate * block_align, block_align, 16,
                         b"data", len(pcm))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(header + pcm)
    seconds = len(pcm) / (rate * block_align)
    print(f"{path.relative_to(shown)}\t{group}\t{seconds:.3f} s")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="*", help="recordings to make (default: all)")
    parser.add_argument("--ipa", action="store_true", help="only show the phonemes")
    parser.add_argument("--out", type=Path, help="write into OUT/WAVE, not the repository")
    parser.add_argument("--plain", action="store_true",
                        help="espeak-ng's plain voice and the bare texts (needs --out)")
    args = parser.parse_args()
    if args.plain and not args.out:
        parser.error("--plain writes only elsewhere: give --out")

    rows = read_table()
    if args.files:
        wanted = set(args.files)
        rows = [row for row in rows if row.file in wanted]
        missing = wanted - {row.file for row in rows}
        if missing:
            sys.exit(f"not in {TABLE.name}: {', '.join(sorted(missing))}")

    for row in rows:
        if args.ipa:
            ipa = espeak(row, "-q", "--ipa", plain=args.plain).decode().strip()
            print(f"{row.file}\t{row.text}\t{ipa}")
            continue
        with tempfile.TemporaryDirectory() as tmp:
            source = RECORDED / Path(row.file).name
            recorded = source.exists() and not args.plain
            if not recorded:
                source = Path(tmp) / "spoken.wav"
                espeak(row, "-w", str(source), plain=args.plain)
            pcm = condition(source, row.group, Path(tmp), recorded)
            target = args.out / "WAVE" / Path(row.file).name if args.out else ROOT / row.file
            write_wave(target, pcm, row.group, args.out or ROOT)


if __name__ == "__main__":
    main()
