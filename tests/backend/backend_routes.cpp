#include "backend_router.h"

// Each area of the API has its routes_<area>.cpp with one registering function and fixtures/<area>.json;
// adding an area adds its function here and its files to CMakeLists.txt.
void registerSessionRoutes(BackendRouter& router);

void registerBackendRoutes(BackendRouter& router)
{
    registerSessionRoutes(router);
}
