/*
 * Turns stored shop values into display text, colours and addresses through static calls that
 * share no data; the digits hexOf returns are the form colourOf reads.
 */
#include "place_wallet_fields.h"

#include "build_config.h"
#include "features/settings/shop_settings_page_state.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString PlaceWalletFields::hexOf(const QVariant& stored, const QString& fallback)
{
    static const QRegularExpression six(u"^[0-9A-F]{6}$"_s);
    QString text = stored.isValid() && !stored.isNull() ? stored.toString().trimmed() : QString();
    if (text.startsWith(u'#'))
        text.remove(0, 1);
    // Upper-casing comes before the match, which knows only A to F: "#ff8800" becomes "FF8800",
    // while "#F80" is too short and gives the fallback, itself returned unchecked.
    text = text.toUpper();
    return six.match(text).hasMatch() ? text : fallback;
}

QColor PlaceWalletFields::colourOf(const QString& digits)
{
    // The alpha byte is forced on, so "FF8800" gives 0xFFFF8800; text that is not hexadecimal
    // reads as 0 and gives opaque black.
    return QColor::fromRgba(0xFF000000u | digits.toUInt(nullptr, 16));
}

QString PlaceWalletFields::placeAddress(const QString& slug)
{
    QString base = QStringLiteral(ORVANTIS_SITE_BASE_URL);
    if (!base.endsWith(u'/'))
        base.append(u'/');
    const QString trimmed = slug.trimmed();
    return base + (trimmed.isEmpty() ? u"your-company"_s : trimmed);
}

bool PlaceWalletFields::usesBarcode(const QVariant& codeType)
{
    if (!codeType.isValid() || codeType.isNull())
        return false;
    bool ok = false;
    const qint64 value = codeType.toLongLong(&ok);
    // A failed conversion also yields 0, so without ok unreadable text would select the barcode.
    return ok && value == 0;
}

QString PlaceWalletFields::placePreviewName(const QString& name)
{
    return name.trimmed().isEmpty() ? u"votre-entreprise"_s : name;
}

QString PlaceWalletFields::imageAddress(const QVariant& stored)
{
    return ShopSettingsPageState::storageUrl(stored);
}

void PlaceWalletFields::copy(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

#include "moc_place_wallet_fields.cpp"
