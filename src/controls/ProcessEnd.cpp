#include "controls/ProcessEnd.h"

namespace ctl {

int endAfterOwnDestructors(int status) {
    return status;
}

} // namespace ctl
