// The precise timer of the start-up animation: readings in counts of the PC's
// interval timer (1193181.667 a second); high 16 bits the low 16 bits of the
// tick count, low 16 bits the counts since that tick.
#pragma once
#include <cstdint>

extern bool precise_timer_running;

void precise_timer_start();                   // does nothing when already running
void precise_timer_stop();                    // does nothing when not running
uint32_t precise_timer_read();
double elapsed_ms(uint32_t start, uint32_t end);   // (end - start) mod 2^32, in ms
