#pragma once

#include "data/models/store_location.h"
#include "ui/theme/zv_tr.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

/**
 * The id of the point of sale whose hours the embedded hours section shows: the points of sale section owns it, the
 * hours section follows it. It notifies only when the value changes.
 */
class StoreHoursSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QVariant value() const { return m_id ? QVariant(*m_id) : QVariant(); }
    void setValue(const QVariant& value);
    [[nodiscard]] std::optional<qint64> id() const { return m_id; }
    void setId(std::optional<qint64> id);

Q_SIGNALS:
    void valueChanged();

private:
    std::optional<qint64> m_id;
};

/** What the start of a point of sale's detail panel holds: its texts by key, its receipt flags and its bank account. */
struct LocationEditorValues {
    QMap<QString, QString> texts;
    QMap<QString, bool> flags;
    std::optional<qint64> bankAccountId;

    /** The text keys in their order, and the receipt flags in theirs (the five shown flags, then the QR one). */
    [[nodiscard]] static const QStringList& textKeys();
    [[nodiscard]] static const QStringList& flagKeys();
    /** Every text of the point of sale (empty when it has none), its flags and its bank account id. */
    [[nodiscard]] static LocationEditorValues from(const StoreLocation& location);
};

/** The start of the warehouse form: its six texts, the country, the point of sale and the default flag. */
struct WarehouseFormValues {
    QString name;
    QString code;
    QString address;
    QString city;
    QString state;
    QString postcode;
    std::optional<qint64> countryId;
    std::optional<qint64> storeLocationId;
    bool isDefault = false;

    /**
     * The warehouse's values (empty texts for a new one); its point of sale, or when it names none the last of the
     * locations flagged default (none without one).
     */
    [[nodiscard]] static WarehouseFormValues start(const std::optional<Warehouse>& warehouse, const QList<StoreLocation>& locations);
    /** Choosing a point of sale in the form. */
    void chooseLocation(qint64 id) { storeLocationId = id; }
};

/** The shared pieces of the points of sale, hours and warehouses sections: texts, addresses and the time button's rules. */
class StoreSections : public ZvTextTable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The tooltip of the controls that only the web front end offers for now, naming its host. */
    Q_PROPERTY(QString soonHint READ soonHint NOTIFY changed)

public:
    using ZvTextTable::ZvTextTable;

    [[nodiscard]] static QString soonHint();
    /** A banner's message: the (translated) sentence, a blank, the web front end's host and a full stop. */
    Q_INVOKABLE [[nodiscard]] static QString soonMessage(const QString& sentence);
    /** The web front end's page of a settings section. */
    Q_INVOKABLE [[nodiscard]] static QString webSectionAddress(const QString& anchor);
    /** The point-of-sale web interface. */
    Q_INVOKABLE [[nodiscard]] static QString posAddress();
    /** An IBAN for the bank choices: longer than 8 characters, its first 4, " •••• " and its last 4; else whole. */
    Q_INVOKABLE [[nodiscard]] static QString maskedIban(const QString& iban);

    /** Where the time button opens its picker: { hour, minute } read from "HH:MM" (9 and 0 where a part is not a number). */
    Q_INVOKABLE [[nodiscard]] static QVariantMap timeButtonStart(const QString& text);
    /** The time the button hands back: both parts on two digits, joined by ":". */
    Q_INVOKABLE [[nodiscard]] static QString timeButtonText(int hour, int minute);

    /** A backend text made safe inside styled text. */
    Q_INVOKABLE [[nodiscard]] static QString escape(const QString& text) { return text.toHtmlEscaped(); }

    /** Whether a failure is the backend's "not offered" (HTTP 404 or 405). */
    [[nodiscard]] static bool notOffered(const std::exception_ptr& failure);
};
