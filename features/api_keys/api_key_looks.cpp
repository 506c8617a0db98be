#include "api_key_looks.h"

#include "core/i18n.h"

#include <QColor>

using namespace Qt::StringLiterals;

QString ApiKeyLooks::resourceLabel(const QString& resource)
{
    if (resource == u"customers"_s)
        return zvTr(u"Clients"_s);
    if (resource == u"suppliers"_s)
        return zvTr(u"Fournisseurs"_s);
    if (resource == u"documents"_s)
        return zvTr(u"Documents"_s);
    if (resource == u"products"_s)
        return zvTr(u"Produits"_s);
    if (resource == u"product_categories"_s)
        return zvTr(u"Catégories"_s);
    // The public API's other resources (its reference lists "/v1/document-types").
    if (resource == u"document_types"_s || resource == u"document-types"_s)
        return zvTr(u"Types de documents"_s);
    return resource;
}

ZvGlyph ApiKeyLooks::resourceIcon(const QString& resource)
{
    if (resource == u"customers"_s)
        return ZvGlyph::fa(ZvGlyph::FaRegular, 0xF007);
    if (resource == u"suppliers"_s)
        return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0D1);
    if (resource == u"documents"_s)
        return ZvGlyph::fa(ZvGlyph::FaRegular, 0xF15C);
    if (resource == u"products"_s)
        return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF290);
    if (resource == u"product_categories"_s)
        return ZvGlyph::fa(ZvGlyph::FaRegular, 0xF07B);
    return ZvGlyph::fa(ZvGlyph::FaSolid, 0xF1B2);
}

QString ApiKeyLooks::methodLabel(const QString& method)
{
    if (method == u"GET"_s)
        return zvTr(u"Récupérer des données"_s);
    if (method == u"POST"_s)
        return zvTr(u"Créer une ressource"_s);
    if (method == u"PUT"_s)
        return zvTr(u"Mettre à jour une ressource"_s);
    if (method == u"DELETE"_s)
        return zvTr(u"Supprimer une ressource"_s);
    return method;
}

QVariantMap ApiKeyLooks::methodColors(const QString& method, bool dark, const QColor& muted)
{
    struct Tone {
        QRgb hue, light, darkText;
    };
    std::optional<Tone> tone;
    if (method == u"GET"_s)
        tone = Tone { 0x10B981, 0x059669, 0x6EE7B7 };
    else if (method == u"POST"_s)
        tone = Tone { 0x3B82F6, 0x2563EB, 0x93C5FD };
    else if (method == u"PUT"_s)
        tone = Tone { 0xF59E0B, 0xD97706, 0xFBBF24 };
    else if (method == u"DELETE"_s)
        tone = Tone { 0xEF4444, 0xDC2626, 0xF87171 };
    QColor background(tone ? tone->hue : 0x6B7280);
    background.setAlphaF(dark ? 0.18f : 0.10f);
    const QColor text = tone ? QColor(dark ? tone->darkText : tone->light) : muted;
    return { { u"text"_s, text }, { u"background"_s, background } };
}

#include "moc_api_key_looks.cpp"
