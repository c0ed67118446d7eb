/* Preloaded into telura: sets a variable in a constructor, as some runtimes
   and libraries do, so that the environment array already lives on the heap
   when main starts. The block kept after it stops the array from growing in
   place, so the next new variable moves it. */
#include <stdlib.h>

static void* kept;

__attribute__((constructor)) static void set_variable(void) {
    setenv("TELURA_PRELOADED", "1", 1);
    kept = malloc(64);
}
