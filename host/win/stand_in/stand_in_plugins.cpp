// Stand-ins for the five native plug-in libraries: each records that it was registered and on which
// registrar.

#include "../plugin_registrant.h"
#include "stand_in_log.h"

#include <string>

namespace {

// Builds the one log line that the five exported functions below share, so their records differ
// only in the plug-in's label and the registrar's name.
void recordRegistration(const char* plugin, glass::PluginRegistrar* registrar)
{
    // A null registrar is logged as "none" instead of being dereferenced: a null passed for
    // "pdf-render" gives "plugin pdf-render registrar=none".
    glass::stand_in::logLine(std::string("plugin ") + plugin + " registrar=" + (registrar != nullptr ? registrar->name : std::string("none")));
}

} // namespace

extern "C" {
void FileDialogsPluginRegisterWithRegistrar(glass::PluginRegistrar* registrar)
{
    recordRegistration("file-dialogs", registrar);
}
void SecureStoragePluginRegisterWithRegistrar(glass::PluginRegistrar* registrar)
{
    recordRegistration("secure-storage", registrar);
}
void DesktopNotificationsPluginRegisterWithRegistrar(glass::PluginRegistrar* registrar)
{
    recordRegistration("desktop-notifications", registrar);
}
void PdfRenderPluginRegisterWithRegistrar(glass::PluginRegistrar* registrar)
{
    recordRegistration("pdf-render", registrar);
}
void UrlLauncherPluginRegisterWithRegistrar(glass::PluginRegistrar* registrar)
{
    recordRegistration("url-launcher", registrar);
}
}
