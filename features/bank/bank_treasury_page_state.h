#pragma once

#include "app/pages/page_state.h"
#include "sync_line.h"
#include "treasury_move.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class SaveFileDialog;

/**
 * The state of the treasury page: the status and every line of the period (all accounts), the transfers paired from
 * them, the account shown (none for all) and the period; the account and period travel in the page's address.
 * Choosing an account only recomputes the moves; a new period loads again.
 */
class BankTreasuryPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY viewChanged)
    Q_PROPERTY(QString account READ account WRITE selectAccount NOTIFY viewChanged)
    Q_PROPERTY(QDate from READ from NOTIFY viewChanged)
    Q_PROPERTY(QDate to READ to NOTIFY viewChanged)
    /** The account tabs: maps of token, bankName, ibanTail, bgColor, logo, active. */
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY viewChanged)
    /** The account cards: the tab's keys plus ibanGroups, balanceKnown, balanceText, balanceNegative, transferred, received, balance, balanceNegativeStats. */
    Q_PROPERTY(QVariantList accountCards READ accountCards NOTIFY viewChanged)
    /** The moves shown: maps of dateText, from and to (account maps or null), reference, oneLeg ("debit", "credit" or ""), amountText. */
    Q_PROPERTY(QVariantList moves READ moveRows NOTIFY viewChanged)
    Q_PROPERTY(int moveCount READ moveCount NOTIFY viewChanged)
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY viewChanged)
    /** The page's three address texts, account token, period start and end (`setRoute`), as the page binds them. */
    Q_PROPERTY(QStringList route READ route WRITE setRouteTexts NOTIFY routeChanged)

public:
    explicit BankTreasuryPageState(QObject* parent = nullptr);

    [[nodiscard]] bool hasStatus() const { return m_status.has_value(); }
    [[nodiscard]] QString account() const { return m_account.value_or(QString()); }
    [[nodiscard]] QDate from() const { return m_from; }
    [[nodiscard]] QDate to() const { return m_to; }
    [[nodiscard]] QVariantList accounts() const;
    [[nodiscard]] QVariantList accountCards() const;
    [[nodiscard]] QVariantList moveRows() const;
    [[nodiscard]] int moveCount() const { return int(moves().size()); }
    [[nodiscard]] QString volumeText() const;
    /** The moves shown: paired over every line, filtered by the selected account when the status names it. */
    [[nodiscard]] QList<TreasuryMove> moves() const;

    /** The page's three address texts (account token, period start and end): read as they stand; a new period loads. */
    Q_INVOKABLE void setRoute(const QString& account, const QString& from, const QString& to);
    [[nodiscard]] QStringList route() const { return m_route; }
    /** `setRoute` of a list of the three texts (missing ones empty). */
    void setRouteTexts(const QStringList& texts);
    Q_INVOKABLE void reload();
    /** An account tab (empty: "Récap global"): writes the address, loads nothing. */
    void selectAccount(const QString& token);
    /** A period change ("Du", "Au", "Réinitialiser"): writes the address and loads again. */
    Q_INVOKABLE void setPeriod(const QDate& from, const QDate& to);
    Q_INVOKABLE void resetPeriod() { setPeriod(QDate(), QDate()); }
    /** "?account=…&from=…&to=…", or empty. */
    Q_INVOKABLE QString webQuery() const;
    Q_INVOKABLE void openPdfReport();
    Q_INVOKABLE void exportCsv();
    /** "Retour aux transactions". */
    Q_INVOKABLE void back() { go(QStringLiteral("/integrations/bank-sync")); }

    QCoro::Task<> load();
    QCoro::Task<> exportCsvTask();
    void setWebBaseUrl(QString base) { m_webBaseUrl = std::move(base); }
    /** The path the address is written under ("/integrations/bank-sync/treasury" unless the route said otherwise). */
    void setPath(QString path) { m_path = std::move(path); }

    [[nodiscard]] static std::optional<QString> tokenOf(const QString& text);
    [[nodiscard]] static QDate dateOf(const QString& text);

Q_SIGNALS:
    void viewChanged();
    void loaded();
    void routeChanged();

protected:
    /** The first load, over the period the page's address gave. */
    void contextReady() override;

private:
    void syncUrl();

    std::optional<BankSyncStatus> m_status;
    QList<SyncLine> m_lines;
    std::optional<QString> m_account;
    QDate m_from;
    QDate m_to;
    QString m_path = QStringLiteral("/integrations/bank-sync/treasury");
    QString m_webBaseUrl;
    QStringList m_route;
};
