#!/usr/bin/env python3
"""Sends pointer and key input to the X display through the XTest extension,
one command a line on standard input, far faster than a program per event:

    move X Y      pointer to a screen point
    click B [N]   button B (1 left, 2 middle, 3 right) N times, 40 ms apart
    down B / up B press or release button B
    key COMBINATION      a key with modifiers held, e.g. Escape, alt+F4, shift+Tab
    sync          waits until the display has taken everything, answers "ok"

Each command is followed by a short pause (PAUSE_MS, default 2), so the
input comes at a rate a hurried hand might reach.
"""
import ctypes
import os
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("storm_input: cannot open the display")
pause = int(os.environ.get("PAUSE_MS", "2")) / 1000
modifiers = {"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L"}


def keycode(name):
    return x11.XKeysymToKeycode(display, x11.XStringToKeysym(modifiers.get(name, name).encode()))


def button(number, pressed):
    xtst.XTestFakeButtonEvent(display, number, pressed, 0)
    x11.XFlush(display)


for line in sys.stdin:
    words = line.split()
    if not words:
        continue
    command, arguments = words[0], words[1:]
    if command == "move":
        xtst.XTestFakeMotionEvent(display, -1, int(arguments[0]), int(arguments[1]), 0)
    elif command == "click":
        for i in range(int(arguments[1]) if len(arguments) > 1 else 1):
            if i:
                time.sleep(0.04)
            button(int(arguments[0]), True)
            button(int(arguments[0]), False)
    elif command in ("down", "up"):
        button(int(arguments[0]), command == "down")
    elif command == "key":
        codes = [keycode(part) for part in arguments[0].split("+")]
        for code in codes:
            xtst.XTestFakeKeyEvent(display, code, True, 0)
        for code in reversed(codes):
            xtst.XTestFakeKeyEvent(display, code, False, 0)
    elif command == "sync":
        x11.XSync(display, 0)
        print("ok", flush=True)
        continue
    else:
        sys.exit(f"storm_input: unknown command {command}")
    x11.XFlush(display)
    time.sleep(pause)
