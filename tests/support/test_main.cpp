// The main of each test executable: runs the test class named on the command line.
#include "test_env.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[])
{
#ifdef __GLIBC__
    // The C library's arenas as the application sets them (host/main.cpp), so that the memory figures of the
    // benchmarks are the application's.
    mallopt(M_ARENA_MAX, 2);
#endif
    return runRegisteredTestClass(argc, argv);
}
