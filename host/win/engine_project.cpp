/*
 * Builds the bundle's three paths by appending fixed names: "data" gives "data\app.so".
 */
#include "engine_client.h"

namespace glass {

EngineProject::EngineProject(const std::wstring& bundleFolder)
    : assetsPath(bundleFolder + L"\\engine_assets")
    , icuDataPath(bundleFolder + L"\\icudtl.dat")
    , applicationLibraryPath(bundleFolder + L"\\app.so")
{
}

} // namespace glass
