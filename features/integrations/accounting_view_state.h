#pragma once

#include "app/pages/page_state.h"
#include "data/models/integration.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

#include "integration_detail_state.h"

/** One editable sending rule: the accountant's address and the document types it receives, in order. */
struct AccountingRuleDraft {
    QString email;
    QStringList types;
};

/** A period of the period sync: its key ("2026-Q3", "2026") and its label. */
struct AccountingPeriodOption {
    QString key;
    QString label;
    friend bool operator==(const AccountingPeriodOption&, const AccountingPeriodOption&) = default;
};

/**
 * The accounting-mail body of an integration's page: the sending rules, the attachment format, automatic or deferred
 * sending, saving, the period sync with its dry-run preview and the batch send. `changed` asks the page to reload.
 */
class AccountingViewState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(IntegrationDetailState* detail READ detail WRITE setDetail NOTIFY inputsChanged)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY inputsChanged)
    Q_PROPERTY(bool deferred READ deferred NOTIFY inputsChanged)
    Q_PROPERTY(QString slug READ slug NOTIFY inputsChanged)
    Q_PROPERTY(QString name READ name NOTIFY inputsChanged)
    /** The offered types: maps of slug, label (translated). */
    Q_PROPERTY(QVariantList types READ typeRows NOTIFY inputsChanged)
    /** The drafts: maps of email, types (slugs), complete. */
    Q_PROPERTY(QVariantList rules READ ruleRows NOTIFY rulesChanged)
    Q_PROPERTY(int ruleCount READ ruleCount NOTIFY rulesChanged)
    Q_PROPERTY(bool autoSendEnabled READ autoSendEnabled WRITE setAutoSendEnabled NOTIFY fieldsChanged)
    Q_PROPERTY(QString days READ days WRITE setDays NOTIFY fieldsChanged)
    Q_PROPERTY(QString frequency READ frequency WRITE setFrequency NOTIFY fieldsChanged)
    Q_PROPERTY(QString hour READ hour WRITE setHour NOTIFY fieldsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    Q_PROPERTY(bool batchSending READ batchSending NOTIFY busyChanged)
    Q_PROPERTY(bool periodSending READ periodSending NOTIFY busyChanged)
    /** The period chips: maps of key, label, selected. */
    Q_PROPERTY(QVariantList periods READ periodRows NOTIFY periodChanged)
    Q_PROPERTY(QString period READ period NOTIFY periodChanged)
    Q_PROPERTY(QStringList periodTypes READ periodTypes NOTIFY periodChanged)
    Q_PROPERTY(QString preview READ preview NOTIFY periodChanged)
    Q_PROPERTY(QVariantList statsTiles READ statsTiles NOTIFY inputsChanged)

public:
    explicit AccountingViewState(QObject* parent = nullptr);

    [[nodiscard]] IntegrationDetailState* detail() const { return m_detail; }
    void setDetail(IntegrationDetailState* detail);
    /** What the host gives: the catalogue slug and name, and the shop's record (none when not installed). Resets the form. */
    void setInputs(const QString& slug, const QString& name, std::optional<AccountingIntegration> record);

    [[nodiscard]] bool hasRecord() const { return m_record.has_value(); }
    [[nodiscard]] bool deferred() const { return m_slug == QLatin1StringView("envoi-differe"); }
    [[nodiscard]] QString slug() const { return m_slug; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QVariantList typeRows() const;
    [[nodiscard]] QVariantList ruleRows() const;
    [[nodiscard]] int ruleCount() const { return int(m_rules.size()); }
    [[nodiscard]] const QList<AccountingRuleDraft>& rules() const { return m_rules; }
    [[nodiscard]] bool autoSendEnabled() const { return m_autoSendEnabled; }
    void setAutoSendEnabled(bool enabled);
    [[nodiscard]] QString days() const { return m_days; }
    void setDays(const QString& days);
    [[nodiscard]] QString frequency() const { return m_frequency; }
    void setFrequency(const QString& frequency);
    [[nodiscard]] QString hour() const { return m_hour; }
    void setHour(const QString& hour);
    [[nodiscard]] bool saving() const { return isActing(QStringLiteral("save")); }
    [[nodiscard]] bool batchSending() const { return isActing(QStringLiteral("batchSend")); }
    [[nodiscard]] bool periodSending() const { return isActing(QStringLiteral("periodSend")); }
    [[nodiscard]] QVariantList periodRows() const;
    [[nodiscard]] QString period() const { return m_period; }
    [[nodiscard]] QStringList periodTypes() const { return m_periodTypes; }
    [[nodiscard]] QString preview() const { return m_preview; }
    [[nodiscard]] QVariantList statsTiles() const;

    /** The offered type slugs and labels: the record's, else the six defaults. */
    [[nodiscard]] QList<std::pair<QString, QString>> offeredTypes() const;
    /** The four closed quarters before `today`'s, newest first, then `today`'s year. */
    [[nodiscard]] static QList<AccountingPeriodOption> closedQuarters(const QDate& today);
    /** The preview line of a dry-run answer; none when "breakdown" is present and not an object. */
    [[nodiscard]] static std::optional<QString> previewLine(const QJsonObject& answer);
    /** The body of a save, or the toast that refuses it. */
    struct SaveBody {
        std::optional<QJsonObject> body;
        QString refusal;
    };
    [[nodiscard]] SaveBody saveBody() const;

    /** The day the period options are computed from (tests pin it; invalid: today). */
    void setToday(const QDate& today) { m_today = today; }

    Q_INVOKABLE void addRule();
    Q_INVOKABLE void removeRule(int index);
    Q_INVOKABLE void setRuleEmail(int index, const QString& email);
    Q_INVOKABLE void toggleRuleType(int index, const QString& slug);
    Q_INVOKABLE void save();
    /** Shows the period section: takes the first option when none was chosen, and asks for the first preview. */
    Q_INVOKABLE void showPeriods();
    Q_INVOKABLE void choosePeriod(const QString& key);
    Q_INVOKABLE void togglePeriodType(const QString& slug);
    Q_INVOKABLE void periodSend();
    Q_INVOKABLE void batchSend();
    Q_INVOKABLE void webOnly(const QString& title);
    Q_INVOKABLE void openHistory();

Q_SIGNALS:
    void inputsChanged();
    void rulesChanged();
    void fieldsChanged();
    void busyChanged();
    void periodChanged();
    /** After a successful save, period send or batch send: the host reloads. */
    void changed();
    /** A save, send or preview came to its end (tests wait for it). */
    void saveDone();
    void previewDone();
    void periodSendDone();
    void batchDone();

private:
    void reset();
    void refreshPreview();
    QCoro::Task<> doSave(QJsonObject body);
    QCoro::Task<> doPreview(QString period, QStringList types);
    QCoro::Task<> doPeriodSend(QString period, QStringList types);
    QCoro::Task<> doBatchSend(qint64 id);
    void readDetail();

    QPointer<IntegrationDetailState> m_detail;
    QString m_slug;
    QString m_name;
    std::optional<AccountingIntegration> m_record;
    QList<AccountingRuleDraft> m_rules;
    bool m_autoSendEnabled = false;
    QString m_days = QStringLiteral("0");
    QString m_frequency = QStringLiteral("weekly");
    QString m_hour = QStringLiteral("7");
    QString m_period;
    QStringList m_periodTypes { QStringLiteral("invoices"), QStringLiteral("purchases"), QStringLiteral("credit-notes") };
    QString m_preview;
    bool m_periodsShown = false;
    QDate m_today;
};
