// The main of each test executable: runs the test class named on the command line.
#include "test_env.h"

int main(int argc, char* argv[])
{
    return runRegisteredTestClass(argc, argv);
}
