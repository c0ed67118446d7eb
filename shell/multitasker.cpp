#include "shell/multitasker.h"

#include "shell/program.h"

// This platform offers no multitasker, so the version query answers 0 and
// the other calls, which are only made under a multitasker, do nothing.

int multitasker_query_version() { return 0; }

void multitasker_pause() {
    if (multitasker_version == 0) return;
}

void multitasker_begin_critical() {
    if (multitasker_version == 0) return;
}

void multitasker_end_critical() {
    if (multitasker_version == 0) return;
}
