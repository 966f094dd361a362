#!/usr/bin/env python3
"""Lets a speech recogniser listen to the recordings and says what it heard.

    tools/speech/listen.py                the recordings in this repository
    tools/speech/listen.py FOLDER         a media folder (holding WAVE) or a WAVE folder

Every recording of recordings.tsv found in the folder is transcribed by Whisper
(Azerbaijani) and printed beside its text, row by row and per group, with how
many were heard as their text (see score.py). Letters are listed but not
counted: a recogniser is a poor judge of a lone letter name.

The first run makes a virtual environment from requirements.txt (about 5 GB
with PyTorch) and downloads the model; ZEMIKO_SPEECH_VENV chooses where the
environment goes. Needs Python 3 and sox.
"""

import argparse
import hashlib
import os
import subprocess
import sys
import venv
from pathlib import Path

from generate import ROOT, Row, read_table
from score import heard_as

HERE = Path(__file__).resolve().parent
REQUIREMENTS = HERE / "requirements.txt"
CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache"))
VENV = Path(os.environ.get("ZEMIKO_SPEECH_VENV", CACHE / "zemiko" / "speech-venv"))
MODEL = "openai/whisper-small"
RATE = 16000  # what Whisper listens at
BATCH = 16
PAD_S = 0.5  # Whisper hears a word far better with a moment of silence around it
MAX_TOKENS = 24  # a word or two; stops a recogniser that keeps repeating a sound

# name, first and last embedded sound; None: the word recordings
GROUPS = [("letters", 1, 32), ("numbers", 33, 53), ("seasons and months", 54, 69),
          ("week days", 70, 76), ("key words", None, None)]
UNCOUNTED = {"letters"}


def venv_python() -> Path:
    return VENV / ("Scripts/python.exe" if os.name == "nt" else "bin/python")


def enter_venv() -> None:
    """Re-runs this script in its own environment, making it first if needed."""
    if Path(sys.prefix).resolve() == VENV.resolve():
        return
    wanted = hashlib.sha256(REQUIREMENTS.read_bytes()).hexdigest()
    stamp = VENV / "requirements.sha256"
    if not stamp.exists() or stamp.read_text().strip() != wanted:
        print(f"Making the environment in {VENV} ...", file=sys.stderr)
        venv.create(VENV, with_pip=True, clear=True)
        subprocess.run([str(venv_python()), "-m", "pip", "install", "-q", "-r",
                        str(REQUIREMENTS)], check=True)
        stamp.write_text(wanted + "\n")
    os.execv(venv_python(), [str(venv_python()), __file__, *sys.argv[1:]])


def group_of(row: Row) -> str:
    stem = Path(row.file).stem
    for name, first, last in GROUPS:
        if first is None or (stem.isdigit() and first <= int(stem) <= last):
            return name
    raise AssertionError(row.file)


def find(rows: list[Row], folder: Path | None) -> list[tuple[Row, Path]]:
    """Each row's recording: in the repository, or by name (any case) in folder."""
    if folder is None:
        return [(row, ROOT / row.file) for row in rows if (ROOT / row.file).exists()]
    if (folder / "WAVE").is_dir():
        folder = folder / "WAVE"
    files = {p.name.lower(): p for p in folder.iterdir() if p.is_file()}
    found = [(row, files.get(Path(row.file).name.lower())) for row in rows]
    return [(row, path) for row, path in found if path]


def samples(path: Path):
    import numpy

    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "floating-point", "-b", "32",
                          "-c", "1", "-r", str(RATE), "-", "rate", "-v"],
                         check=True, capture_output=True).stdout
    silence = numpy.zeros(int(PAD_S * RATE), dtype=numpy.float32)
    return numpy.concatenate([silence, numpy.frombuffer(raw, dtype=numpy.float32), silence])


def transcribe(paths: list[Path], model_name: str) -> list[str]:
    import torch
    from transformers import WhisperForConditionalGeneration, WhisperProcessor

    torch.set_num_threads(min(4, os.cpu_count() or 1))
    processor = WhisperProcessor.from_pretrained(model_name)
    model = WhisperForConditionalGeneration.from_pretrained(model_name).eval()
    heard = []
    for start in range(0, len(paths), BATCH):
        audio = [samples(p) for p in paths[start:start + BATCH]]
        features = processor(audio, sampling_rate=RATE, return_tensors="pt").input_features
        with torch.no_grad():
            ids = model.generate(features, language="az", task="transcribe",
                                 max_new_tokens=MAX_TOKENS)
        heard += [t.strip() for t in processor.batch_decode(ids, skip_special_tokens=True)]
        print(f"{len(heard)} of {len(paths)} heard", file=sys.stderr)
    return heard


def report(found: list[tuple[Row, Path]], heard: list[str]) -> None:
    counted = [0, 0]
    for name, _, _ in GROUPS:
        rows = [(row, h) for (row, _), h in zip(found, heard) if group_of(row) == name]
        if not rows:
            continue
        print(f"\n{name}")
        right = 0
        for row, h in rows:
            ok = heard_as(h, row.text)
            right += ok
            print(f"  {'ok' if ok else '--'}  {Path(row.file).name:12} {row.text:18} {h}")
        note = " (not counted)" if name in UNCOUNTED else ""
        print(f"  {name}: {right} of {len(rows)} heard as their text{note}")
        if name not in UNCOUNTED:
            counted[0] += right
            counted[1] += len(rows)
    if counted[1]:
        share = 100 * counted[0] / counted[1]
        print(f"\nwords: {counted[0]} of {counted[1]} heard as their text ({share:.0f} %)")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", type=Path,
                        help="media folder or WAVE folder (default: this repository's)")
    parser.add_argument("--model", default=MODEL, help=f"Whisper model (default {MODEL})")
    args = parser.parse_args()
    if args.folder and not args.folder.is_dir():
        sys.exit(f"{args.folder}: not a folder")
    found = find(read_table(), args.folder)
    if not found:
        sys.exit("no recording of the table found there")
    enter_venv()
    report(found, transcribe([path for _, path in found], args.model))


if __name__ == "__main__":
    main()
