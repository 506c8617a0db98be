#pragma once

#include "core/i18n.h"
#include "qml_scene.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <utility>

/**
 * The overlays and toasts of a test without a page on screen: a bare scene hosts the dialogs, which close on the
 * next turn of the event loop with `answer` (an invalid answer dismisses them); `opened` counts them,
 * `confirmMessage` keeps the last confirmation's message as it is drawn (translated, its values filled in) and `modalProperties` the last modal's body
 * properties. attach in initTestCase, detach in cleanupTestCase, reset in init.
 */
class AnsweredDialogs : public QObject {
public:
    QVariant answer; // what the next dialogs close with
    int opened = 0;
    QString confirmMessage;
    QVariantMap modalProperties;

    bool attach()
    {
        ZvToasts::instance()->attachHost(&m_toastHost);
        m_scene = std::make_unique<QmlScene>(1280, 800);
        if (!m_scene->load("import QtQuick\nItem { width: 1280; height: 800 }"))
            return false;
        ZvOverlays::instance()->attachHost(m_scene->root());
        connect(ZvOverlays::instance(), &ZvOverlays::requestOpened, this, [this](ZvOverlayRequest* request) {
            ++opened;
            if (const auto* confirm = qobject_cast<ZvConfirmRequest*>(request))
                confirmMessage = zvTr(confirm->message(), confirm->textValues());
            if (const auto* modal = qobject_cast<ZvModalRequest*>(request))
                modalProperties = modal->properties();
            const QVariant next = answer;
            QMetaObject::invokeMethod(
                request, [request, next] { next.isValid() ? request->close(next) : request->dismiss(); }, Qt::QueuedConnection);
        });
        return true;
    }
    void detach()
    {
        disconnect(ZvOverlays::instance(), &ZvOverlays::requestOpened, this, nullptr);
        if (m_scene)
            ZvOverlays::instance()->detachHost(m_scene->root());
        ZvToasts::instance()->detachHost(&m_toastHost);
        m_scene.reset();
    }
    void reset()
    {
        answer = QVariant();
        opened = 0;
        confirmMessage.clear();
        modalProperties.clear();
    }

private:
    QObject m_toastHost;
    std::unique_ptr<QmlScene> m_scene;
};

/**
 * The overlays the application opens while a page is on screen, kept for the test to answer. Other overlays may
 * open meanwhile (the signed-in user's terms sheet on a new host), so a test looks its own up by title.
 * watch in initTestCase; dismissAll ends those still open.
 */
class OpenedDialogs : public QObject {
public:
    QList<QPointer<ZvOverlayRequest>> open;

    void watch()
    {
        connect(ZvOverlays::instance(), &ZvOverlays::requestOpened, this, [this](ZvOverlayRequest* request) { open.append(request); });
    }
    void dismissAll()
    {
        for (const QPointer<ZvOverlayRequest>& request : std::exchange(open, {}))
            if (request)
                request->dismiss();
    }
    /** Whether a dialog titled `title` is open. */
    [[nodiscard]] bool has(const QString& title) const { return indexOf(title) >= 0; }
    /** Takes the first open dialog titled `title` out of the list (null when there is none). */
    QPointer<ZvOverlayRequest> take(const QString& title)
    {
        const qsizetype i = indexOf(title);
        return i < 0 ? QPointer<ZvOverlayRequest>() : open.takeAt(i);
    }
    /** The titles of the dialogs kept, for a failure's message. */
    [[nodiscard]] QString titles() const
    {
        QStringList list;
        for (const QPointer<ZvOverlayRequest>& request : open)
            list << (request ? request->property("title").toString() : QStringLiteral("(gone)"));
        return QStringLiteral("open dialogs: ") + list.join(QStringLiteral(", "));
    }

private:
    [[nodiscard]] qsizetype indexOf(const QString& title) const
    {
        for (qsizetype i = 0; i < open.size(); ++i) {
            const QPointer<ZvOverlayRequest>& request = open.at(i);
            if (request && !request->isDone() && request->property("title").toString() == title)
                return i;
        }
        return -1;
    }
};
