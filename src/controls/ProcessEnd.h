#pragma once

namespace ctl {

// Passes the exit status of a run with windows through, and sets how the
// process then ends once main has returned and every destructor of the
// program has run: on Windows by TerminateProcess in place of what ExitProcess
// does after them (ProcessEndWindows.cpp says why); elsewhere as usual.
int endAfterOwnDestructors(int status);

} // namespace ctl
