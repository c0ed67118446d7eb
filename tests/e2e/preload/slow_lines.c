/* Preloaded into telura: every line read with fgets takes 40 ms more, as a
   comet file on a slow disk, or one whose every orbit takes long to check. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

static void pause_a_little(void) {
    struct timespec t = {0, 40 * 1000 * 1000};
    nanosleep(&t, NULL);
}

char* fgets(char* s, int n, FILE* f) {
    static char* (*real)(char*, int, FILE*);
    if (!real) real = (char* (*)(char*, int, FILE*))dlsym(RTLD_NEXT, "fgets");
    pause_a_little();
    return real(s, n, f);
}

char* __fgets_chk(char* s, size_t size, int n, FILE* f) {
    static char* (*real)(char*, size_t, int, FILE*);
    if (!real) real = (char* (*)(char*, size_t, int, FILE*))dlsym(RTLD_NEXT, "__fgets_chk");
    pause_a_little();
    return real(s, size, n, f);
}
