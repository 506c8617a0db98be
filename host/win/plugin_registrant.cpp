/*
 * Asks the engine for a registrar under each plug-in's name and passes it to that plug-in's
 * exported entry, so name and function must stay paired.
 */
#include "plugin_registrant.h"

namespace glass {

void registerPlugins(Engine& engine)
{
    FileDialogsPluginRegisterWithRegistrar(engine.registrarForPlugin("FileDialogsPlugin"));
    SecureStoragePluginRegisterWithRegistrar(engine.registrarForPlugin("SecureStoragePlugin"));
    DesktopNotificationsPluginRegisterWithRegistrar(engine.registrarForPlugin("DesktopNotificationsPlugin"));
    PdfRenderPluginRegisterWithRegistrar(engine.registrarForPlugin("PdfRenderPlugin"));
    UrlLauncherPluginRegisterWithRegistrar(engine.registrarForPlugin("UrlLauncherPlugin"));
}

} // namespace glass
