/*
 * Holds what the two shop sections share: the selection that links them, the start values of the
 * location and warehouse forms, and helpers for web addresses, masked IBANs, times and failures.
 * The form values are copies, so editing them leaves the loaded records untouched. notOffered() is
 * the test by which both sections tell a missing service from an error.
 */
#include "store_sections.h"

#include "app/shell/shell_links.h"
#include "core/api_exception.h"
#include "core/i18n.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// A value that is no whole number, such as "abc", clears the selection instead of being ignored.
void StoreHoursSelection::setValue(const QVariant& value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    setId(value.isNull() || !value.isValid() || !ok ? std::nullopt : std::optional<qint64>(id));
}

void StoreHoursSelection::setId(std::optional<qint64> id)
{
    if (id == m_id)
        return;
    // The id is stored before the signal, because listeners read it back through id(). An
    // unchanged id never gets here, which spares the hours section a needless read.
    m_id = id;
    Q_EMIT valueChanged();
}

const QStringList& LocationEditorValues::textKeys()
{
    static const QStringList keys { u"name"_s, u"address"_s, u"postal_code"_s, u"city"_s, u"phone"_s, u"email"_s, u"invoice_prefix"_s, u"receipt_prefix"_s,
        u"receipt_header"_s, u"receipt_footer"_s, u"receipt_extra_text"_s, u"receipt_qr_url"_s, u"receipt_qr_label"_s };
    return keys;
}

const QStringList& LocationEditorValues::flagKeys()
{
    static const QStringList keys { u"receipt_show_vat"_s, u"receipt_show_address"_s, u"receipt_show_phone"_s, u"receipt_show_email"_s,
        u"receipt_show_website"_s, u"receipt_qr_enabled"_s };
    return keys;
}

LocationEditorValues LocationEditorValues::from(const StoreLocation& l)
{
    // Both arrays follow the order of textKeys() and flagKeys(), so a key added or moved there
    // must be added or moved here too, or values land under the wrong key. The name is not
    // optional in the record: its slot is null and index 0 is handled apart.
    const std::optional<QString>* texts[] = { nullptr, &l.address, &l.postalCode, &l.city, &l.phone, &l.email, &l.invoicePrefix, &l.receiptPrefix,
        &l.receiptHeader, &l.receiptFooter, &l.receiptExtraText, &l.receiptQrUrl, &l.receiptQrLabel };
    const bool flags[] = { l.receiptShowVat, l.receiptShowAddress, l.receiptShowPhone, l.receiptShowEmail, l.receiptShowWebsite, l.receiptQrEnabled };
    LocationEditorValues out;
    const QStringList& keys = textKeys();
    for (qsizetype i = 0; i < keys.size(); ++i)
        out.texts.insert(keys.at(i), i == 0 ? l.name : texts[i]->value_or(QString()));
    for (qsizetype i = 0; i < flagKeys().size(); ++i)
        out.flags.insert(flagKeys().at(i), flags[i]);
    out.bankAccountId = l.bankAccountId;
    return out;
}

WarehouseFormValues WarehouseFormValues::start(const std::optional<Warehouse>& warehouse, const QList<StoreLocation>& locations)
{
    WarehouseFormValues out;
    if (warehouse) {
        out.name = warehouse->name;
        out.code = warehouse->code.value_or(QString());
        out.address = warehouse->address.value_or(QString());
        out.city = warehouse->city.value_or(QString());
        out.state = warehouse->state.value_or(QString());
        out.postcode = warehouse->postcode.value_or(QString());
        out.countryId = warehouse->countryId;
        out.isDefault = warehouse->isDefault;
        out.storeLocationId = warehouse->storeLocationId;
    }
    // This covers a new warehouse and an existing one without a point of sale. If no location is
    // the default, the field stays empty.
    if (!out.storeLocationId) {
        for (const StoreLocation& location : locations) {
            if (location.isDefault)
                out.storeLocationId = location.id;
        }
    }
    return out;
}

QString StoreSections::soonHint()
{
    return zvTr(u"Disponible prochainement dans l'application, en attendant sur {host}"_s, { { u"host"_s, ShellLinks::webDomain() } });
}

QString StoreSections::soonMessage(const QString& sentence)
{
    return sentence + u' ' + ShellLinks::webDomain() + u'.';
}

QString StoreSections::webSectionAddress(const QString& anchor)
{
    return ShellLinks::webBaseUrl() + u"/settings/shop/edit#"_s + anchor;
}

QString StoreSections::posAddress()
{
    return ShellLinks::webBaseUrl() + u"/pos"_s;
}

QString StoreSections::maskedIban(const QString& iban)
{
    // With eight characters or fewer, the first and last four would already show the whole text. A
    // longer "AB12345678" becomes "AB12 •••• 5678"; the number of dots does not tell the hidden
    // length.
    if (iban.size() <= 8)
        return iban;
    return iban.left(4) + u" •••• "_s + iban.right(4);
}

QVariantMap StoreSections::timeButtonStart(const QString& text)
{
    const QStringList parts = text.split(u':');
    bool hourOk = false;
    // "08:30" gives 8 and 30, "25:70" gives 23 and 59, "7" gives 7 and 0, and an empty text gives
    // 9 and 0.
    const int hour = parts.value(0).trimmed().toInt(&hourOk);
    bool minuteOk = false;
    const int minute = parts.size() > 1 ? parts.at(1).trimmed().toInt(&minuteOk) : 0;
    // The picker's wheels hold 00 to 23 and 00 to 59: a stored value past them opens at the nearest end.
    return { { u"hour"_s, hourOk ? std::clamp(hour, 0, 23) : 9 }, { u"minute"_s, minuteOk ? std::clamp(minute, 0, 59) : 0 } };
}

QString StoreSections::timeButtonText(int hour, int minute)
{
    return QString::number(hour).rightJustified(2, u'0') + u':' + QString::number(minute).rightJustified(2, u'0');
}

bool StoreSections::notOffered(const std::exception_ptr& failure)
{
    // Rethrowing is how the type behind an exception_ptr is reached. The pointer must not be null,
    // so loadHours() tests it before calling.
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& e) {
        return e.statusCode() == 404 || e.statusCode() == 405;
    } catch (...) {
        return false;
    }
}

#include "moc_store_sections.cpp"
