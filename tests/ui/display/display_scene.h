#pragma once

#include "core/platform/prefs.h"
#include "qml_scene.h"
#include "test_env.h"
#include "ui/theme/zv_fonts.h"
#include "ui/theme/zv_text.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>

/** A theme the test can switch, and one QML scene at a time with the kit imported. */
class DisplayScene {
public:
    DisplayScene()
        : m_prefs(m_dir.filePath(QStringLiteral("prefs.ini")))
        , m_controller(&m_prefs)
    {
        ZvFonts::ensureLoaded();
        ZvTheme::instance()->attach(&m_controller);
    }
    ~DisplayScene() { ZvTheme::instance()->attach(nullptr); }
    DisplayScene(const DisplayScene&) = delete;
    DisplayScene& operator=(const DisplayScene&) = delete;

    void setDark(bool dark) { m_controller.setModeFromUi(int(dark ? ZvThemeController::Mode::dark : ZvThemeController::Mode::light)); }

    /** Loads the body inside a root Item of the size; null (with the errors as a warning) on failure. */
    QQuickItem* load(const QByteArray& body, int width = 600, int height = 400)
    {
        m_scene = std::make_unique<QmlScene>(width, height);
        const QByteArray qml = "import QtQuick\nimport QtQuick.Layouts\nimport Orvantis.Ui\nItem {\n width: " + QByteArray::number(width)
            + "; height: " + QByteArray::number(height) + "\n property int taps: 0\n" + body + "\n}\n";
        if (!m_scene->load(qml)) {
            qWarning().noquote() << m_scene->errors().join(u'\n');
            return nullptr;
        }
        return m_scene->root();
    }
    void reset() { m_scene.reset(); }

    [[nodiscard]] QmlScene& scene() const { return *m_scene; }
    [[nodiscard]] QQuickItem* item(const QString& name) const
    {
        if (auto* found = qobject_cast<QQuickItem*>(m_scene->find(name)))
            return found;
        return visualChild(m_scene->root(), name);
    }
    /** The first item called name below the item called owner (object children, then visual children). */
    [[nodiscard]] QQuickItem* itemIn(const QString& owner, const QString& name) const
    {
        QObject* o = m_scene->find(owner);
        if (!o)
            return nullptr;
        if (auto* found = o->findChild<QQuickItem*>(name))
            return found;
        return visualChild(qobject_cast<QQuickItem*>(o), name);
    }
    [[nodiscard]] static QQuickItem* visualChild(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem* found = visualChild(child, name))
                return found;
        }
        return nullptr;
    }
    [[nodiscard]] int taps() const { return m_scene->root()->property("taps").toInt(); }
    /** The warnings logged since the fixture was made (QML warnings among them). */
    [[nodiscard]] QStringList warnings() const { return m_warnings.warnings(); }

private:
    WarningCollector m_warnings;
    QTemporaryDir m_dir;
    Prefs m_prefs;
    ZvThemeController m_controller;
    std::unique_ptr<QmlScene> m_scene;
};

inline QColor argb(QRgb v)
{
    return QColor::fromRgba(v);
}

inline QColor colorOf(const QObject* o, const char* property = "color")
{
    return o ? o->property(property).value<QColor>() : QColor();
}

/** The centre of an item in scene coordinates. */
inline QPoint centreOf(const QQuickItem* i)
{
    return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
}
