#pragma once

#include "engine_client.h"

// The registration entry that each native plug-in library exports: it installs the plug-in's
// channels on the engine that the registrar belongs to.
extern "C" {
void FileDialogsPluginRegisterWithRegistrar(glass::PluginRegistrar* registrar);
void SecureStoragePluginRegisterWithRegistrar(glass::PluginRegistrar* registrar);
void DesktopNotificationsPluginRegisterWithRegistrar(glass::PluginRegistrar* registrar);
void PdfRenderPluginRegisterWithRegistrar(glass::PluginRegistrar* registrar);
void UrlLauncherPluginRegisterWithRegistrar(glass::PluginRegistrar* registrar);
}

namespace glass {

// Registers the five native plug-ins with one engine: file dialogs, secure storage, desktop
// notifications, PDF rendering, URL launching, in that order.
void registerPlugins(Engine& engine);

} // namespace glass
