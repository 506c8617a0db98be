#pragma once

#include "app/demo/page_demo_handle.h"
#include "credits_page_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

/**
 * What the credits tour drives on the credits page, registered under "credits.list" while the page is shown: the
 * direction shown ("borrowed" or "granted") and its switch, which reloads the page.
 */
class CreditsDemoHandle : public PageDemoHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CreditsPageState* pageState READ pageState WRITE setPageState NOTIFY inputsChanged)

public:
    static constexpr QLatin1StringView handleId { "credits.list" };

    explicit CreditsDemoHandle(QObject* parent = nullptr);

    [[nodiscard]] CreditsPageState* pageState() const { return m_pageState; }
    void setPageState(CreditsPageState* state);

    /** The page's direction; empty once the page is gone. */
    [[nodiscard]] QString direction() const;
    /** Switches the page to the direction when it differs; nothing once the page is gone. */
    void setDirection(const QString& direction);

protected:
    [[nodiscard]] bool ready() const override { return m_pageState != nullptr; }

private:
    QPointer<CreditsPageState> m_pageState;
};
