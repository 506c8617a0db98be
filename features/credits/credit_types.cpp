/*
 * Holds the fixed table of credit types and turns its entries into maps for QML. kCreditTypes()
 * builds the list anew at each call, creditTypeInfo() picks one entry from it, and the CreditTypes
 * methods wrap both for the views. The last entry doubles as the fallback of the lookup, so a new
 * type has to be inserted before it.
 */
#include "credit_types.h"

#include "core/i18n.h"
#include "ui/components/buttons/zv_glyph.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

QVariantMap CreditTypeInfo::toVariant() const
{
    const QVariantMap tone { { u"background"_s, QColor::fromRgba(toneBackground) }, { u"text"_s, QColor::fromRgba(toneText) },
        { u"accent"_s, QColor::fromRgba(toneAccent) } };
    return { { u"key"_s, key }, { u"label"_s, label }, { u"icon"_s, icon }, { u"tone"_s, tone }, { u"accent"_s, QColor::fromRgba(accent) } };
}

QList<CreditTypeInfo> kCreditTypes()
{
    const auto solid = [](char32_t code) { return QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, code)); };
    return {
        { u"immobilier"_s, zvTr(u"Immobilier"_s), solid(0xF015), 0xFFDBEAFE, 0xFF1D4ED8, 0xFF3B82F6, 0xFF3B82F6 },
        { u"auto"_s, zvTr(u"Automobile"_s), solid(0xF1B9), 0xFFF3E8FF, 0xFF7E22CE, 0xFFA855F7, 0xFFA855F7 },
        { u"consommation"_s, zvTr(u"Consommation"_s), solid(0xF290), 0xFFFEF3C7, 0xFFB45309, 0xFFF59E0B, 0xFFF59E0B },
        { u"professionnel"_s, zvTr(u"Professionnel"_s), solid(0xF0B1), 0xFFCCFBF1, 0xFF0F766E, 0xFF14B8A6, 0xFF14B8A6 },
        { u"leasing"_s, zvTr(u"Leasing"_s), solid(0xF084), 0xFFCFFAFE, 0xFF0E7490, 0xFF06B6D4, 0xFF06B6D4 },
        { u"autre"_s, zvTr(u"Autre"_s), QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF15C)), 0xFFF3F4F6, 0xFF4B5563, 0xFF9CA3AF, 0xFF6B7280 },
    };
}

CreditTypeInfo creditTypeInfo(const std::optional<QString>& key)
{
    // The list is a local copy, so the entry is returned by value. last() needs a list that is not
    // empty.
    const QList<CreditTypeInfo> types = kCreditTypes();
    if (key) {
        for (const CreditTypeInfo& type : types) {
            if (type.key == *key)
                return type;
        }
    }
    return types.last();
}

QVariantList CreditTypes::all()
{
    QVariantList list;
    for (const CreditTypeInfo& type : kCreditTypes())
        list.append(type.toVariant());
    return list;
}

QVariantMap CreditTypes::info(const QVariant& key)
{
    // An undefined or null key must not go through toString(), which would make it an empty text
    // instead of no key.
    if (!key.isValid() || key.isNull())
        return creditTypeInfo(std::nullopt).toVariant();
    return creditTypeInfo(key.toString()).toVariant();
}

QString CreditTypes::labelOf(const QVariant& key, const QVariant& sent)
{
    const std::optional<QString> type = key.isValid() && !key.isNull() ? std::optional<QString>(key.toString()) : std::nullopt;
    const CreditTypeInfo info = creditTypeInfo(type);
    const QString label = sent.isValid() && !sent.isNull() ? sent.toString() : QString();
    // The table's label is passed along when nothing was sent or when the key itself was found.
    // For an unknown key such as "travaux" sent with "Travaux", the lookup gives "autre", whose
    // key differs, so an empty text is passed and "Autre" does not stand in for the sent label.
    return zvTrSent(label, label.isEmpty() || (type && info.key == *type) ? info.label : QString());
}

#include "moc_credit_types.cpp"
