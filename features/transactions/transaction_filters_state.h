#pragma once

#include "app/pages/page_state.h"
#include "tx_filters.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/** The filters a filters modal opened on and, once applied, the ones it closed with. */
class TransactionFiltersHolder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by showTxFiltersModal")

public:
    using QObject::QObject;
    TxFilters value;
};

/**
 * The body of "Filtres avancés": working filters edited at once by the radio lists and dates, the contact and amount
 * texts read by "Appliquer", "Réinitialiser" back to the defaults; sections 0 to 6 with their markers.
 */
class TransactionFiltersState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TransactionFiltersHolder* holder READ holder WRITE setHolder NOTIFY changed)
    Q_PROPERTY(int section READ section WRITE selectSection NOTIFY changed)
    Q_PROPERTY(QDate from READ from NOTIFY changed)
    Q_PROPERTY(QDate to READ to NOTIFY changed)
    Q_PROPERTY(QVariant paymentTypeId READ paymentTypeId NOTIFY changed)
    Q_PROPERTY(QString direction READ direction NOTIFY changed)
    Q_PROPERTY(QString source READ source NOTIFY changed)
    Q_PROPERTY(QString document READ document NOTIFY changed)
    Q_PROPERTY(QString contactText READ contactText WRITE setContactText NOTIFY changed)
    Q_PROPERTY(QString minText READ minText WRITE setMinText NOTIFY changed)
    Q_PROPERTY(QString maxText READ maxText WRITE setMaxText NOTIFY changed)
    /** The marker of each section: 1 when the working filters set it, else 0. */
    Q_PROPERTY(QVariantList counts READ counts NOTIFY changed)

public:
    explicit TransactionFiltersState(QObject* parent = nullptr);

    [[nodiscard]] TransactionFiltersHolder* holder() const { return m_holder; }
    void setHolder(TransactionFiltersHolder* holder);
    /** Starts from the given filters (what the holder brings). */
    void start(const TxFilters& filters);
    [[nodiscard]] const TxFilters& working() const { return m_working; }
    [[nodiscard]] int section() const { return m_section; }
    void selectSection(int section);
    [[nodiscard]] QDate from() const { return m_working.from.value_or(QDate()); }
    [[nodiscard]] QDate to() const { return m_working.to.value_or(QDate()); }
    [[nodiscard]] QVariant paymentTypeId() const { return m_working.paymentTypeId ? QVariant(*m_working.paymentTypeId) : QVariant(); }
    [[nodiscard]] QString direction() const { return m_working.direction; }
    [[nodiscard]] QString source() const { return m_working.source; }
    [[nodiscard]] QString document() const { return m_working.document; }
    [[nodiscard]] QString contactText() const { return m_contact; }
    void setContactText(const QString& text);
    [[nodiscard]] QString minText() const { return m_min; }
    void setMinText(const QString& text);
    [[nodiscard]] QString maxText() const { return m_max; }
    void setMaxText(const QString& text);
    [[nodiscard]] QVariantList counts() const;
    [[nodiscard]] int countFor(int section) const;

    Q_INVOKABLE void setDirection(const QString& direction);
    Q_INVOKABLE void setSource(const QString& source);
    Q_INVOKABLE void setDocument(const QString& document);
    /** A payment type id, or an invalid value for "Tous les types". */
    Q_INVOKABLE void setPaymentType(const QVariant& id);
    /** A date field's value; an invalid date empties its bound. */
    Q_INVOKABLE void setFrom(const QDate& date);
    Q_INVOKABLE void setTo(const QDate& date);
    Q_INVOKABLE void reset();
    /** The working filters with the typed contact and amounts: what "Appliquer" closes with (also kept in the holder). */
    Q_INVOKABLE void apply();
    [[nodiscard]] TxFilters applied() const;

Q_SIGNALS:
    void changed();
    void appliedFilters();

private:
    void change(const TxFilters& filters);

    TransactionFiltersHolder* m_holder = nullptr;
    TxFilters m_working;
    int m_section = 0;
    QString m_contact;
    QString m_min;
    QString m_max;
};

/** An amount bound as the modal writes it: two decimals with a point, empty when not set. */
[[nodiscard]] QString txBoundText(const std::optional<double>& bound);

/** Opens "Filtres avancés" on the filters through the context: the new ones on "Appliquer", none when cancelled or closed (or without a context). */
QCoro::Task<std::optional<TxFilters>> showTxFiltersModal(QPointer<PageContext> context, TxFilters filters, QVariantList paymentTypes);
