#pragma once

#include "app/pages/page_state.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <chrono>
#include <optional>

class QColor;
class QTimer;

/** A bank tile's colour: "#" removed and trimmed; six digits are opaque, other lengths read as ARGB; indigo when unreadable. */
[[nodiscard]] QColor bankSheetHex(const QString& text);

/**
 * The shell's bank connection sheet: the banks the backend offers (searched by name, without folding accents), the
 * account type, and a tap on a bank that starts its consent in the browser and follows it every 3 s for at most 300 s.
 */
class BankConnectSheetState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QString psuType READ psuType WRITE setPsuType NOTIFY changed)
    /** The name of the bank whose connection runs; empty when none. */
    Q_PROPERTY(QString connecting READ connecting NOTIFY changed)
    Q_PROPERTY(bool isConnecting READ isConnecting NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    /** The rows the query lets through: maps of index, name, country, color, logo, initials. */
    Q_PROPERTY(QVariantList banks READ banks NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds pollInterval { 3000 };
    static constexpr std::chrono::seconds pollLimit { 300 };

    explicit BankConnectSheetState(QObject* parent = nullptr);
    ~BankConnectSheetState() override;

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString& text);
    [[nodiscard]] QString psuType() const { return m_psuType; }
    void setPsuType(const QString& type);
    [[nodiscard]] QString connecting() const { return m_connecting.value_or(QString()); }
    [[nodiscard]] bool isConnecting() const { return m_connecting.has_value(); }
    [[nodiscard]] QString message() const { return m_message.value_or(QString()); }
    [[nodiscard]] QVariantList banks() const;

    /** Shortens the poll's timing (tests). */
    void setTiming(std::chrono::milliseconds interval, std::chrono::milliseconds limit);

    Q_INVOKABLE void open();
    QCoro::Task<> loadBanks();
    /** A tap on the row of `index` (in the whole list). */
    Q_INVOKABLE void connectRow(int index);
    QCoro::Task<> connectTask(int index);
    /** The sheet closed: the poll stops. */
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();
    /** A bank got linked: the sheet closes with true. */
    void linked();

protected:
    void contextReady() override;

private:
    void tick();
    QCoro::Task<> pollOnce(QString token, quint64 attempt);
    void stop();

    QList<QJsonObject> m_rows;
    QString m_query;
    QString m_psuType = QStringLiteral("business");
    std::optional<QString> m_connecting;
    std::optional<QString> m_message;
    QTimer* m_timer = nullptr;
    QString m_token;
    quint64 m_attempt = 0;
    std::chrono::milliseconds m_interval = pollInterval;
    std::chrono::milliseconds m_limit = pollLimit;
    std::chrono::milliseconds m_elapsed { 0 };
};

/** Opens the connection sheet through the context; true when a bank got linked, false when the user closed it (or without a context). */
QCoro::Task<bool> showBankConnectSheet(QPointer<PageContext> context);
