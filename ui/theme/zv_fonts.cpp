#include "ui/theme/zv_fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFonts, "orvantis.fonts", QtWarningMsg)

using namespace Qt::StringLiterals;

namespace ZvFonts {

void ensureLoaded()
{
    static bool loaded = false;
    if (loaded || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    loaded = true;
    QDirIterator files(u":/fonts"_s, QDir::Files);
    while (files.hasNext()) {
        const QString file = files.next();
        if (QFontDatabase::addApplicationFont(file) < 0)
            qCWarning(lcFonts) << "cannot load font" << file;
    }
    QFont base(u"Inter"_s);
    base.setPixelSize(14);
    QGuiApplication::setFont(base);
}

bool hasFamily(const QString& family)
{
    return QFontDatabase::families().contains(family);
}

}
