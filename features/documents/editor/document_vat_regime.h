#pragma once

#include "data/models/vat_reason.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** The rules of the document's VAT regime: zero-VAT reasons, and which VAT numbers and countries are intra-community. */
namespace DocumentVatRegime {

/** A reason is selected and its tax-included flag is false: the lines carry no VAT. */
[[nodiscard]] bool isZeroVat(const std::optional<VatReason>& reason);
/** The country prefix of a VAT number: upper-cased, blanks and dots dropped, its first two characters when both are letters; else "". */
[[nodiscard]] QString vatCountry(QStringView vatText);
/**
 * An EU member state other than Belgium, by country code or VAT prefix: the 27 ISO codes, and "EL", the
 * prefix of Greek VAT numbers (which the VIES register also answers as Greece's country code).
 */
[[nodiscard]] bool isIntracomCountry(QStringView code);
/** The VAT number's prefix is an intra-community country (see isIntracomCountry). */
[[nodiscard]] bool isIntracomVatNumber(QStringView vatText);
/** "Hérité du {client} par défaut, modifiable par document.", with "fournisseur" for a purchase, translated. */
[[nodiscard]] QString inheritedHint(bool purchase);

}

/** The VAT regime rules for QML. */
class DocumentVatRegimeRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DocumentVatRegime)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static bool isIntracomVatNumber(const QString& vatText) { return DocumentVatRegime::isIntracomVatNumber(vatText); }
    Q_INVOKABLE static bool isIntracomCountry(const QString& code) { return DocumentVatRegime::isIntracomCountry(code); }
    Q_INVOKABLE static QString inheritedHint(bool purchase) { return DocumentVatRegime::inheritedHint(purchase); }
};
