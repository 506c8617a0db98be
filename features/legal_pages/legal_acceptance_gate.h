#pragma once

#include "app/demo/demo_controller.h"
#include "app/pages/page_context.h"
#include "legal_terms_status.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

/**
 * Asks every signed-in user, once per run, to accept the current general terms: the router hands it
 * each location of the signed-in shell with the application's page context; when the user's terms are
 * not accepted it opens the blocking acceptance sheet. Its flags tell the shell to hold other prompts back, and `changes` counts the
 * acceptances made in the sheet.
 */
class LegalAcceptanceGate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)
    Q_PROPERTY(int changes READ changes NOTIFY changesChanged)

public:
    /** Opens the acceptance sheet for the status: the acceptance recorded, or none when it closed without one. */
    using SheetOpener = std::function<QCoro::Task<std::optional<LegalAcceptance>>(LegalTermsStatus status, bool blocking)>;

    /** What a check reads; unset pieces are taken from what the shell last handed the gate. */
    struct Services {
        /** The session, repositories, language and overlays of the check. */
        QPointer<PageContext> context;
        QPointer<DemoController> demo;
        QString demoEmail;
        /** The address the application was started with. */
        QString startLocation = QStringLiteral("/");
        SheetOpener openSheet;
        /** Whether the window that would show the sheet is still there. */
        std::function<bool()> onScreen;
    };

    // Not default-constructible: Qt 6.4 would build a second instance instead of calling create().
    explicit LegalAcceptanceGate(QObject* parent);

    /** The one gate of the run. */
    [[nodiscard]] static LegalAcceptanceGate* instance();
    static LegalAcceptanceGate* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    /** Replaces what checks read (tests); pieces left empty come from what the shell handed the gate. */
    void setServices(Services services);
    /** What the shell hands the gate with each location: the application's page context and demo controller. */
    void attach(PageContext* context, DemoController* demo);
    /** Forgets the users checked in this run (tests). */
    void resetForTest();

    [[nodiscard]] bool checking() const { return m_checking; }
    [[nodiscard]] bool showing() const { return m_showing; }
    [[nodiscard]] int changes() const { return m_changes; }
    [[nodiscard]] bool wasChecked(qint64 userId) const { return m_checked.contains(userId); }

    /**
     * Called with the current location at every rebuild of the signed-in shell. Returns at once; a check of
     * the signed-in user starts later, at most once per user and run, unless the location, the start
     * address or the user is a demo one.
     */
    Q_INVOKABLE void maybePrompt(const QString& location);
    /** Counts one more acceptance made in the sheet. */
    void noteAcceptance();
    void setShowing(bool showing);

    /** The user is the demo account (its e-mail in any case), or demo mode is on, entering, or on the demo account. */
    [[nodiscard]] static bool isDemo(const QJsonObject& user, const QString& demoEmail, const DemoController* demo);
    /** A user record's "id" as an integer: a number truncated, an integer text parsed, anything else 0. */
    [[nodiscard]] static qint64 userIdOf(const QJsonObject& user);

Q_SIGNALS:
    void checkingChanged();
    void showingChanged();
    void changesChanged();

private:
    [[nodiscard]] Services resolved() const;
    void setChecking(bool checking);
    QCoro::Task<> check(qint64 userId);

    Services m_services;
    QPointer<PageContext> m_context;
    QPointer<DemoController> m_demo;
    QSet<qint64> m_checked;
    bool m_checking = false;
    bool m_showing = false;
    int m_changes = 0;
};

/**
 * Opens the acceptance sheet for the status over the context's overlays, blocking (no way out but
 * accepting or signing out) or not: the acceptance recorded, or none when it was closed without one.
 * `LegalAcceptanceGate.showing` is set while it is open.
 */
QCoro::Task<std::optional<LegalAcceptance>> showLegalAcceptanceModal(PageContext* context, LegalTermsStatus status, bool blocking = true);
