// The meta-objects of the repository test classes' shared bases.

#include "repository_test_case.h"

#include "moc_repository_test_case.cpp"
