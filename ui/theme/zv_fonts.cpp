#include "ui/theme/zv_fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QResource>
#include <QSet>

Q_LOGGING_CATEGORY(lcFonts, "orvantis.fonts", QtWarningMsg)

using namespace Qt::StringLiterals;

namespace {

// The files the signed-out screens draw with: Inter's regular (the default font), Poppins and the
// Font Awesome icons. Inter's other weights, its italic and Material Icons come later.
bool isStartFont(const QString& fileName)
{
    return fileName == "Inter-Regular.otf"_L1 || fileName.startsWith("Poppins_"_L1) || fileName.startsWith("fa-"_L1);
}

bool haveGuiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Registers the bundled files that pass the filter and are not registered yet.
template <typename Filter> void registerFiles(Filter wanted)
{
    static QSet<QString> registered;
    QDirIterator files(u":/fonts"_s, QDir::Files);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString name = files.fileName();
        if (registered.contains(name) || !wanted(name))
            continue;
        registered.insert(name);
        // An uncompressed resource is given as it lies in the mapped library: the database then keeps no copy.
        const QResource resource(file);
        const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
            ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())))
            : QFontDatabase::addApplicationFont(file);
        if (id < 0)
            qCWarning(lcFonts) << "cannot load font" << file;
    }
}

}

namespace ZvFonts {

void ensureStartLoaded()
{
    static bool loaded = false;
    if (loaded || !haveGuiApplication())
        return;
    loaded = true;
    registerFiles(isStartFont);
    QFont base(u"Inter"_s);
    base.setPixelSize(14);
    QGuiApplication::setFont(base);
}

void ensureLoaded()
{
    static bool loaded = false;
    if (loaded || !haveGuiApplication())
        return;
    ensureStartLoaded();
    loaded = true;
    registerFiles([](const QString&) { return true; });
}

bool hasFamily(const QString& family)
{
    return QFontDatabase::families().contains(family);
}

}
