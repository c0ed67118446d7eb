/* Preloaded into telura: the process is killed the moment it renames a file,
   as a save stopped by a power cut or SIGKILL between writing its temporary
   file and moving it into place. */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

int rename(const char* from, const char* to) {
    (void)from;
    (void)to;
    kill(getpid(), SIGKILL);
    return -1;
}
