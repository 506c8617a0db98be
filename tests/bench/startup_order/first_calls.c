// Linked into a copy of the host built with -fsanitize-coverage=func,trace-pc-guard: records each function the first
// time it runs, in that order, and at exit writes the addresses (from the program's start) to $ORVANTIS_FIRST_CALLS.
// scripts/make-startup-order.sh turns them into the order the run command's link lays the code out in.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

static uintptr_t* calls;
static size_t count, room;

void __sanitizer_cov_trace_pc_guard_init(uint32_t* start, uint32_t* stop)
{
    for (uint32_t* guard = start; guard < stop; ++guard)
        *guard = 1;
}

void __sanitizer_cov_trace_pc_guard(uint32_t* guard)
{
    if (!*guard)
        return;
    *guard = 0;
    if (count == room) {
        room = room ? room * 2 : 65536;
        calls = realloc(calls, room * sizeof *calls);
    }
    calls[count++] = (uintptr_t)__builtin_return_address(0);
}

__attribute__((destructor)) static void writeFirstCalls(void)
{
    const char* path = getenv("ORVANTIS_FIRST_CALLS");
    FILE* out = path ? fopen(path, "w") : NULL;
    if (!out)
        return;
    extern char __executable_start;
    for (size_t i = 0; i < count; ++i)
        fprintf(out, "%lx\n", (unsigned long)(calls[i] - (uintptr_t)&__executable_start));
    fclose(out);
}
