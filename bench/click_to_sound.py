#!/usr/bin/env python3
"""Click to first sample, measured from outside the program: records the sound
server's null sink, clicks a board letter again and again with xdotool, and
prints how long after each click the first audible sample came. It works on any
build (the Linux program, zemiko.exe under Wine), so the two can be compared.

  click_to_sound.py WINDOW_ID CLICKS

The board window must be shown, the pointer free. The figures include the time
the recorder itself takes to hear a sample (the same for every program), so
they sit a few milliseconds above what the program's own benchmark reports.
"""
import statistics
import subprocess
import sys
import threading
import time

RATE = 48000
THRESHOLD = 300  # of 32767: well above the null sink's silence


def main():
    window, clicks = sys.argv[1], int(sys.argv[2])
    recorder = subprocess.Popen(
        ["parec", "-d", "null.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
         "--channels=1", "--latency-msec=2"], stdout=subprocess.PIPE)
    samples = bytearray()
    # The recording's clock starts with its first bytes.
    first = recorder.stdout.read(2)
    started = time.monotonic() - 2 / 2 / RATE
    samples += first
    click_times = []

    def read():
        while True:
            chunk = recorder.stdout.read1(65536)
            if not chunk:
                return
            samples.extend(chunk)

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    time.sleep(0.5)
    for _ in range(clicks):
        # "A a", the board's first cell.
        subprocess.run(["xdotool", "mousemove", "--window", window, "57", "100"], check=True)
        time.sleep(0.1)
        click_times.append(time.monotonic() - started)
        subprocess.run(["xdotool", "click", "1"], check=True)
        time.sleep(1.6)
    recorder.terminate()
    reader.join(timeout=2)

    values = memoryview(bytes(samples[: len(samples) // 2 * 2])).cast("h")
    delays = []
    for index, at in enumerate(click_times):
        end = click_times[index + 1] if index + 1 < len(click_times) else len(values) / RATE
        position = int(at * RATE)
        stop = min(int(end * RATE), len(values))
        while position < stop and abs(values[position]) < THRESHOLD:
            position += 1
        if position < stop:
            delays.append((position / RATE - at) * 1000)
    if not delays:
        print("click to first sample: no sound heard")
        return 1
    delays.sort()
    p90 = delays[min(len(delays) - 1, int(len(delays) * 0.9))]
    print(f"click to first sample: median {statistics.median(delays):.1f} ms, "
          f"p90 {p90:.1f} ms, max {delays[-1]:.1f} ms "
          f"({len(delays)} of {clicks} clicks heard)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
