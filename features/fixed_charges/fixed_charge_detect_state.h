#pragma once

#include "app/pages/page_state.h"
#include "data/models/fixed_charge.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The detection of recurring charges: loads what the backend found once per opening, filters it by a search text
 * and says which suggestion was picked. A 404 says the route is web-only; a 401 ends the session; anything else
 * reads "Erreur réseau, réessayez.".
 */
class FixedChargeDetectState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(int suggestionCount READ suggestionCount NOTIFY changed)
    /** The suggestions the search keeps, as FixedChargeSuggestion values. */
    Q_PROPERTY(QVariantList visible READ visibleValues NOTIFY changed)
    /** "{itemsCount} · ~{monthly} €/mois" over the visible suggestions. */
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)

public:
    explicit FixedChargeDetectState(QObject* parent = nullptr);

    [[nodiscard]] const QString& search() const { return m_search; }
    void setSearch(const QString& text);
    [[nodiscard]] int suggestionCount() const { return int(m_suggestions.size()); }
    [[nodiscard]] const QList<FixedChargeSuggestion>& suggestions() const { return m_suggestions; }
    [[nodiscard]] QList<FixedChargeSuggestion> visibleSuggestions() const;
    [[nodiscard]] QVariantList visibleValues() const;
    [[nodiscard]] QString headerText() const;

    /** The one load of an opening. */
    QCoro::Task<> loadTask();

    /** The card's detail line: source, occurrences, category, day and the range of an unstable amount, joined by " · ". */
    Q_INVOKABLE static QString detailText(const QVariant& suggestion);
    /** The frequency pill: the detected frequency's label upper-cased, else the raw frequency. */
    Q_INVOKABLE static QString frequencyPill(const QVariant& suggestion);
    /** "~{monthlyAmount}/mois" when the detected frequency is not monthly, else empty. */
    Q_INVOKABLE static QString monthlyHint(const QVariant& suggestion);
    /** Green from 80, amber from 65, grey below. */
    Q_INVOKABLE static QColor confidenceColor(int confidence);
    /** The source icon: the building columns for a bank source, the file lines otherwise. */
    Q_INVOKABLE static QVariant sourceIcon(const QVariant& suggestion);
    /** The box icon: the category's when it is a known key, else the regular building. */
    Q_INVOKABLE static QVariant boxIcon(const QVariant& suggestion);
    /** The card's entrance delay: min(index, 12) × 40 ms. */
    Q_INVOKABLE static int revealDelay(int index);
    /** 40.5 as "40,50": the money text without its sign. */
    [[nodiscard]] static QString num(double amount);

Q_SIGNALS:
    void changed();
    void loaded();

protected:
    void contextReady() override;

private:
    QString m_search;
    QList<FixedChargeSuggestion> m_suggestions;
};

/** Opens the detection through the context: the suggestion whose "Ajouter" was pressed, none when closed (or without a context). */
QCoro::Task<std::optional<FixedChargeSuggestion>> showFixedChargeDetectModal(QPointer<PageContext> context);
