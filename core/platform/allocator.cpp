#include "allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void tuneAllocator()
{
#ifdef __GLIBC__
    // The C library gives each thread that allocates (the renderer's, the QML loader's, the pool's, D-Bus's) an arena
    // of its own, each holding its freed memory apart; two arenas serve these threads, about 6 MB less resident.
    mallopt(M_ARENA_MAX, 2);
    // Small blocks freed are otherwise set aside unmerged, and merged all at once by the next thread that asks its arena
    // for a large block: after the pool's thread freed a million-row import plan, that was the UI thread growing a list
    // or the software renderer allocating a frame, held 100 to 400 ms. Merged as they are freed, the freeing thread
    // pays for its own frees.
    mallopt(M_MXFAST, 0);
#endif
}
