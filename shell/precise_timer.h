// The precise timer of the start-up animation: readings in counts of the PC's
// interval timer (1193181.667 a second); high 16 bits the low 16 bits of the
// tick count, low 16 bits the counts since that tick.
#pragma once
#include <cstdint>

// The timer as one animation runs it: stopped again when it goes out of scope,
// however the animation ends.
class PreciseTimer {
public:
    PreciseTimer() = default;
    PreciseTimer(const PreciseTimer&) = delete;
    PreciseTimer& operator=(const PreciseTimer&) = delete;
    ~PreciseTimer() { stop(); }
    void start() { running_ = true; }         // does nothing when already running
    void stop() { running_ = false; }         // does nothing when not running
    bool running() const { return running_; }

private:
    bool running_ = false;
};

uint32_t precise_timer_read();
double elapsed_ms(uint32_t start, uint32_t end);   // (end - start) mod 2^32, in ms
