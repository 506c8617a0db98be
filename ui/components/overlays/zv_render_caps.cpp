#include "zv_render_caps.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGui/private/qrhi_p.h>

#include <optional>

bool ZvRenderCaps::isProcessorRasterizer(const QByteArray& deviceName)
{
    const QByteArray name = deviceName.toLower();
    for (const char* rasterizer : { "llvmpipe", "softpipe", "swrast", "swiftshader", "lavapipe", "software rasterizer", "basic render driver" }) {
        if (name.contains(rasterizer))
            return true;
    }
    return false;
}

bool ZvRenderCaps::blurs(QQuickWindow* window)
{
    if (!window)
        return false;
    QSGRendererInterface* renderer = window->rendererInterface();
    if (!renderer)
        return false;
    const QSGRendererInterface::GraphicsApi api = renderer->graphicsApi();
    if (api == QSGRendererInterface::Software || api == QSGRendererInterface::Unknown)
        return false;
    if (!QSGRendererInterface::isApiRhiBased(api))
        return true;
    // Every window of the process draws through the same driver: the first window with a scene graph answers for all.
    static std::optional<bool> processorRasterizer;
    if (!processorRasterizer) {
        const auto* rhi = static_cast<const QRhi*>(renderer->getResource(window, QSGRendererInterface::RhiResource));
        if (!rhi)
            return true; // not drawn yet: asked again once it is
        const QRhiDriverInfo info = rhi->driverInfo();
        processorRasterizer = info.deviceType == QRhiDriverInfo::CpuDevice || isProcessorRasterizer(info.deviceName);
    }
    return !*processorRasterizer;
}
