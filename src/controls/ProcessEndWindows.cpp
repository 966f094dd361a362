#include "controls/ProcessEnd.h"

#include <cstdio>
#include <cstdlib>
#include <windows.h>

// ExitProcess, which returning from main comes to, first ends every other
// thread of the process wherever it stands, then runs each DLL's detach code.
// Some of those threads are the system's: the sound device's thread ends by
// itself just after the last sound stops, which at the end button is the
// moment the process ends. Ended while it holds a lock that a DLL's detach
// code then takes (under Wine the window system's lock, which Qt Core takes to
// unregister its window class), it leaves the process hanging without
// windows. Microsoft's ExitProcess documentation: a process that cannot know
// the state of all its threads is better ended by TerminateProcess, which ends
// the same threads and runs no detach code (code that, at the process's end,
// is to free nothing: the system takes all back). Every destructor of the
// program's own has run by then, the sound output's too, which stops its sound
// and closes the device.
namespace {

bool windowsRan = false;
int windowsStatus = 0;

void endWithoutDetachCode() {
    if (!windowsRan) return;
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(windowsStatus));
}

// Made before any other static object of the program: exit handlers run in
// the reverse order of their registration, each static object's destructor
// being registered as the object is made, so this one comes after them all.
struct AfterAllDestructors {
    AfterAllDestructors() { std::atexit(endWithoutDetachCode); }
} afterAllDestructors __attribute__((init_priority(101)));

} // namespace

namespace ctl {

int endAfterOwnDestructors(int status) {
    windowsStatus = status;
    windowsRan = true;
    return status;
}

} // namespace ctl
