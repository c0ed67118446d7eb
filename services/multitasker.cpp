#include "services/multitasker.h"

// This platform offers no multitasker: the version query answers 0, and the
// program makes its multitasker calls only when a version was reported, so
// the time slice, the critical sections and the version call have nothing
// to reach. The waits give up their time slice through the platform instead.

int multitasker_query_version() { return 0; }

void multitasker_pause() {}

void multitasker_begin_critical() {}

void multitasker_end_critical() {}
