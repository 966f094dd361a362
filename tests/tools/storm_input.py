#!/usr/bin/env python3
"""Sends pointer and key input to the X display through the XTest extension,
one command a line on standard input, far faster than a program per event:

    move X Y      pointer to a screen point
    aim W         from now on a press goes out only over window W (0: over
                  any of the program's windows, as at the start)
    click B [N]   button B (1 left, 2 middle, 3 right) N times, 40 ms apart
    down B / up B press or release button B
    key COMBINATION      a key with modifiers held, e.g. Escape, alt+F4, shift+Tab
    sync          waits until the display has taken everything, answers
                  "ok N M": N presses and keys held back so far, each of
                  which is also told on standard error, and M drop-down
                  lists of the program's open now (a list takes the next
                  click anywhere to close itself, as on every desktop)

Arguments: the program's process id and its main menu's window id. A press
goes out only over one of the program's windows and a key only while one of
them other than the main menu has the focus; the rest are held back (a
release with its press). The storm reads where a window lies a moment before
it uses it, and a window the program hides in between uncovers the desktop
or another window's frame: there a right click opens the window manager's
root menu, whose Exit item asks in a window of the window manager's own,
which the storm takes for a module window and clicks until the window
manager ends, and with it every window's place on the screen. Each check and
its event are one step of the display (the server is held), so nothing
moves in between. A storm aims at the window it means: a maximised module
window can lie under the main menu, whose end button would take a click
meant for the module window.

Each command is followed by a short pause (PAUSE_MS, default 2), so the
input comes at a rate a hurried hand might reach.
"""
import ctypes
import os
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
ulong_p = ctypes.POINTER(ctypes.c_ulong)
int_p = ctypes.POINTER(ctypes.c_int)
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ulong_p, ulong_p] + [int_p] * 4 + \
    [ctypes.POINTER(ctypes.c_uint)]
x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ulong_p, int_p]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                   ctypes.c_long, ctypes.c_int, ctypes.c_ulong, ulong_p, int_p,
                                   ulong_p, ulong_p, ctypes.POINTER(ulong_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ulong_p, ulong_p,
                           ctypes.POINTER(ulong_p), ctypes.POINTER(ctypes.c_uint)]


class WindowAttributes(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int) for name in ("x", "y", "width", "height", "border", "depth")] + [
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("kind", ctypes.c_int),
        ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
x11.XGrabServer.argtypes = [ctypes.c_void_p]
x11.XUngrabServer.argtypes = [ctypes.c_void_p]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_int, ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("storm_input: cannot open the display")
pause = int(os.environ.get("PAUSE_MS", "2")) / 1000
modifiers = {"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L"}
program, menu = int(sys.argv[1]), int(sys.argv[2])
root = x11.XDefaultRootWindow(display)
wm_pid = x11.XInternAtom(display, b"_NET_WM_PID", False)
window_type = x11.XInternAtom(display, b"_NET_WM_WINDOW_TYPE", False)
tooltip = x11.XInternAtom(display, b"_NET_WM_WINDOW_TYPE_TOOLTIP", False)
held_back = 0
aim = None  # the window presses must land on, or None for any of the program's
pressed = set()  # buttons whose press went out


# A window may go between two questions about it; Xlib would end the driver.
@ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
def ignore_error(_display, _event):
    return 0


x11.XSetErrorHandler(ignore_error)


def first_value(window, atom):
    """The first number of a window's property, or None."""
    kind, size, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ulong_p()
    if x11.XGetWindowProperty(display, window, atom, 0, 1, False, 0, kind, size, count, after,
                              ctypes.byref(data)) != 0 or not data:
        return None
    found = data[0] if count.value else None
    x11.XFree(data)
    return found


def owner(window):
    """The process a window names as its owner, or None."""
    return first_value(window, wm_pid)


def drop_downs():
    """The program's drop-down lists on the screen: the window manager frames every
    managed window, so a window of the program straight under the root is one the
    program places itself, and all such but hints are lists."""
    ignored, children, count = ctypes.c_ulong(), ulong_p(), ctypes.c_uint()
    if not x11.XQueryTree(display, root, ignored, ignored, ctypes.byref(children), count):
        return 0
    attributes, found = WindowAttributes(), 0
    for window in children[:count.value]:
        if owner(window) == program and first_value(window, window_type) != tooltip and \
                x11.XGetWindowAttributes(display, window, attributes) and attributes.map_state == 2:
            found += 1
    if children:
        x11.XFree(children)
    return found


def over_program(target):
    """Whether a window of the program (or the target window) is under the pointer, on
    any level down from the root; else why not."""
    window, found, ignored = root, ctypes.c_ulong(), ctypes.c_ulong()
    where = [ctypes.c_int() for _ in range(4)]
    state = ctypes.c_uint()
    while window:
        if (window == target) if target else (owner(window) == program):
            return True
        found.value = 0
        x11.XQueryPointer(display, window, ignored, found, *where, state)
        if window == root:
            at = f"at {where[0].value} {where[1].value}"
            if not found.value:
                return f"{at}, over the desktop"
        window = found.value
    return f"{at}, over another window" if target else f"{at}, over a window not the program's"


def focus_in_module():
    """Whether the keyboard focus is in one of the program's windows other than its main
    menu; else why not."""
    window, revert = ctypes.c_ulong(), ctypes.c_int()
    x11.XGetInputFocus(display, window, revert)
    if window.value == menu:
        return "the focus is on the main menu"
    if window.value <= 1 or owner(window.value) != program:
        return "the focus is not on the program"
    return True


def guarded(what, allowed, send):
    """Sends an event if the display allows it now, holding the server in between."""
    global held_back
    x11.XGrabServer(display)
    answer = allowed()
    if answer is True:
        send()
    x11.XUngrabServer(display)
    x11.XFlush(display)
    if answer is not True:
        held_back += 1
        print(f"storm_input: held back {what} {answer}", file=sys.stderr, flush=True)
    return answer is True


def keycode(name):
    return x11.XKeysymToKeycode(display, x11.XStringToKeysym(modifiers.get(name, name).encode()))


def button(number, down):
    if down:
        if guarded(f"press of button {number}", lambda: over_program(aim),
                   lambda: xtst.XTestFakeButtonEvent(display, number, True, 0)):
            pressed.add(number)
    elif number in pressed:
        pressed.discard(number)
        xtst.XTestFakeButtonEvent(display, number, False, 0)
        x11.XFlush(display)


def key(combination):
    codes = [keycode(part) for part in combination.split("+")]

    def send():
        for code in codes:
            xtst.XTestFakeKeyEvent(display, code, True, 0)
        for code in reversed(codes):
            xtst.XTestFakeKeyEvent(display, code, False, 0)
    guarded(f"key {combination}:", focus_in_module, send)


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
    elif command == "aim":
        aim = int(arguments[0], 0) or None
    elif command in ("down", "up"):
        button(int(arguments[0]), command == "down")
    elif command == "key":
        key(arguments[0])
    elif command == "sync":
        x11.XSync(display, 0)
        print("ok", held_back, drop_downs(), flush=True)
        continue
    else:
        sys.exit(f"storm_input: unknown command {command}")
    x11.XFlush(display)
    time.sleep(pause)
