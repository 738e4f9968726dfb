// Holds a named event semaphore in a process of its own: creates the name given as argument, writes
// "created" to standard output, then writes "posted" each time another process posts the semaphore, until
// it is killed.
#include <cstdio>

#include "platform/dos.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    HEV hev = NULLHANDLE;
    if (DosCreateEventSem(argv[1], &hev, DC_SEM_SHARED, FALSE) != NO_ERROR) return 1;
    std::printf("created\n");
    std::fflush(stdout);
    for (;;) {
        ULONG count = 0;
        DosWaitEventSem(hev, SEM_INDEFINITE_WAIT);
        DosResetEventSem(hev, &count);
        std::printf("posted\n");
        std::fflush(stdout);
    }
}
