// Stands in for a test that needs Qt's private headers where they are not installed; CTest
// reports it skipped (SKIP_RETURN_CODE 77).
#include <cstdio>

int main()
{
    std::puts(LUMIS_TEST_NAME " needs Qt's private headers: install qt6-base-private-dev");
    return 77;
}
