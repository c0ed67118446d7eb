// Cooperation with a multitasker. None runs on this platform: the version is
// 0 and every call is skipped, as the program does whenever none is present.
#pragma once

int multitasker_query_version();     // asked once at start-up; 0 when no multitasker runs
void multitasker_pause();            // give up the rest of the time slice
void multitasker_begin_critical();
void multitasker_end_critical();
