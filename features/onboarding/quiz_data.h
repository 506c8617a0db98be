/*
 * Holds the questionnaire's answers in one copyable value whose fields C++ and QML address by the
 * same names. A plain answer is a member exposed directly. An answer that can be missing comes
 * from a macro, which declares the std::optional together with its property and passes values both
 * ways through the QuizValues helpers. The struct announces nothing and does not check its fields
 * against each other: QuizController holds the live copy and signals its changes.
 */
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** Where the questionnaire's VAT-number lookup stands. */
namespace VatStatus {
// Gives the namespace a meta-object; Q_ENUM_NS below needs it to register the enum.
Q_NAMESPACE
QML_ELEMENT
enum Value { Idle, Checking, Duplicate, Valid, Invalid, Error, BadFormat };
// Registration lets QML compare vatStatus with these names. The numbers follow the declaration
// order, from Idle = 0 to BadFormat = 6, so a value inserted in the middle renumbers those after
// it.
Q_ENUM_NS(Value)
}

/** How the new shop's accountant is given: not at all, one found by the search, or one to invite. */
namespace FiduciaryMode {
Q_NAMESPACE
QML_ELEMENT
enum Value { None, Existing, NewOne };
// None is 0 and is where fiduciaryMode starts. Existing goes with fiduciaryId, NewOne with the
// three newFiduciary fields.
Q_ENUM_NS(Value)
}

namespace QuizValues {
/** A value read back from QML: none for an undefined, null or empty variant. */
[[nodiscard]] std::optional<qint64> optionalInt(const QVariant& value);
// Text is kept as it comes, without trimming; a number is turned into its text form.
[[nodiscard]] std::optional<QString> optionalText(const QVariant& value);
// Keeps three states apart: for hasWebsite, none means not answered yet, while false is an answer.
// Code that tests the optional itself learns only whether there is an answer, not which one.
[[nodiscard]] std::optional<bool> optionalBool(const QVariant& value);
// The way back to QML: an empty optional becomes an invalid QVariant, which the three readers
// above turn into none again. A present 0, false or empty text is wrapped as a value, so a round
// trip does not confuse it with a missing answer.
template <class T> [[nodiscard]] QVariant variant(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}
}

// An answer that may be none: a std::optional member, read and written from QML as a variant (null for none).
#define QUIZ_OPTIONAL(type, reader, name)                                                                                                                      \
    Q_PROPERTY(QVariant name READ name##Value WRITE name##Assign)                                                                                              \
public:                                                                                                                                                        \
    [[nodiscard]] QVariant name##Value() const                                                                                                                 \
    {                                                                                                                                                          \
        return QuizValues::variant(name);                                                                                                                      \
    }                                                                                                                                                          \
    void name##Assign(const QVariant& value)                                                                                                                   \
    {                                                                                                                                                          \
        name = QuizValues::reader(value);                                                                                                                      \
    }                                                                                                                                                          \
    std::optional<type> name;

/**
 * The questionnaire's answers, from the interface language to the terms box. The steps read its
 * fields by name and write them through QuizController::update with the same names.
 */
struct QuizData {
    // A gadget has no signals, so these properties carry no NOTIFY; bindings refresh through the
    // changed() signal of the controller's data property. QML receives the struct by value, so
    // setting a field on what it read leaves the controller's answers untouched. A new plain
    // answer needs a property line here and a member below, whereas an optional one needs only its
    // QUIZ_OPTIONAL line.
    Q_GADGET
    Q_PROPERTY(QString languageCode MEMBER languageCode)
    Q_PROPERTY(int languageId MEMBER languageId)
    Q_PROPERTY(QString firstName MEMBER firstName)
    Q_PROPERTY(QString lastName MEMBER lastName)
    Q_PROPERTY(QString contactEmail MEMBER contactEmail)
    Q_PROPERTY(QString contactPhone MEMBER contactPhone)
    Q_PROPERTY(QString password MEMBER password)
    Q_PROPERTY(QString passwordConfirmation MEMBER passwordConfirmation)
    QUIZ_OPTIONAL(qint64, optionalInt, appCountryId)
    Q_PROPERTY(QString appCountryCode MEMBER appCountryCode)
    Q_PROPERTY(bool waitlistMode MEMBER waitlistMode)
    QUIZ_OPTIONAL(qint64, optionalInt, waitlistCountryId)
    Q_PROPERTY(QString waitlistContactEmail MEMBER waitlistContactEmail)
    Q_PROPERTY(QString waitlistCompanyName MEMBER waitlistCompanyName)
    Q_PROPERTY(bool hasVatNumber MEMBER hasVatNumber)
    Q_PROPERTY(QString vatCountryCode MEMBER vatCountryCode)
    Q_PROPERTY(QString vatInput MEMBER vatInput)
    Q_PROPERTY(QString vatNumber MEMBER vatNumber)
    Q_PROPERTY(VatStatus::Value vatStatus MEMBER vatStatus)
    QUIZ_OPTIONAL(QString, optionalText, viesCompanyName)
    QUIZ_OPTIONAL(QString, optionalText, viesAddressLine)
    QUIZ_OPTIONAL(QString, optionalText, legalFormText)
    QUIZ_OPTIONAL(QString, optionalText, duplicateCompanyName)
    Q_PROPERTY(bool viesLocked MEMBER viesLocked)
    Q_PROPERTY(bool vatDuplicate MEMBER vatDuplicate)
    Q_PROPERTY(QString companyName MEMBER companyName)
    QUIZ_OPTIONAL(qint64, optionalInt, selectedLegalFormId)
    QUIZ_OPTIONAL(QString, optionalText, legalFormCode)
    QUIZ_OPTIONAL(QString, optionalText, legalFormLabel)
    Q_PROPERTY(QString companyEmail MEMBER companyEmail)
    Q_PROPERTY(QString companyPhone MEMBER companyPhone)
    Q_PROPERTY(QString companyStreet MEMBER companyStreet)
    Q_PROPERTY(QString companyPostalCode MEMBER companyPostalCode)
    Q_PROPERTY(QString companyCity MEMBER companyCity)
    QUIZ_OPTIONAL(qint64, optionalInt, companyCountryId)
    QUIZ_OPTIONAL(QString, optionalText, companyCountryName)
    Q_PROPERTY(bool hasEstablishment MEMBER hasEstablishment)
    Q_PROPERTY(QString establishmentTitle MEMBER establishmentTitle)
    Q_PROPERTY(bool establishmentSameAddress MEMBER establishmentSameAddress)
    Q_PROPERTY(QString establishmentStreet MEMBER establishmentStreet)
    Q_PROPERTY(QString establishmentPostalCode MEMBER establishmentPostalCode)
    Q_PROPERTY(QString establishmentCity MEMBER establishmentCity)
    QUIZ_OPTIONAL(qint64, optionalInt, sectorId)
    QUIZ_OPTIONAL(QString, optionalText, sectorName)
    QUIZ_OPTIONAL(qint64, optionalInt, subSectorId)
    QUIZ_OPTIONAL(QString, optionalText, subSectorName)
    Q_PROPERTY(QStringList sectorMessages MEMBER sectorMessages)
    Q_PROPERTY(QVariantList tagIds READ tagIdsValue)
    Q_PROPERTY(QStringList tagNames MEMBER tagNames)
    QUIZ_OPTIONAL(bool, optionalBool, hasWebsite)
    Q_PROPERTY(QString websiteUrl MEMBER websiteUrl)
    QUIZ_OPTIONAL(QString, optionalText, teamSizeId)
    QUIZ_OPTIONAL(QString, optionalText, teamSizeLabel)
    Q_PROPERTY(QString iban MEMBER iban)
    QUIZ_OPTIONAL(QString, optionalText, detectedBankName)
    QUIZ_OPTIONAL(QString, optionalText, detectedBic)
    QUIZ_OPTIONAL(qint64, optionalInt, detectedBankId)
    QUIZ_OPTIONAL(QString, optionalText, regimeSlug)
    QUIZ_OPTIONAL(QString, optionalText, regimeLabel)
    QUIZ_OPTIONAL(QString, optionalText, counterChoice)
    Q_PROPERTY(QString otherCounterName MEMBER otherCounterName)
    Q_PROPERTY(bool peppolWanted MEMBER peppolWanted)
    Q_PROPERTY(FiduciaryMode::Value fiduciaryMode MEMBER fiduciaryMode)
    QUIZ_OPTIONAL(qint64, optionalInt, fiduciaryId)
    QUIZ_OPTIONAL(QString, optionalText, fiduciaryName)
    Q_PROPERTY(QString newFiduciaryName MEMBER newFiduciaryName)
    Q_PROPERTY(QString newFiduciaryEmail MEMBER newFiduciaryEmail)
    Q_PROPERTY(QString newFiduciaryVat MEMBER newFiduciaryVat)
    QUIZ_OPTIONAL(qint64, optionalInt, salesPerMonth)
    QUIZ_OPTIONAL(qint64, optionalInt, purchasesPerMonth)
    Q_PROPERTY(bool termsAccepted MEMBER termsAccepted)
    QUIZ_OPTIONAL(QString, optionalText, referralCode)

public:
    /** The answers of a new visit: the language code of the interface, everything else at its start value. */
    [[nodiscard]] static QuizData create(const QString& languageCode);
    /** The backend's language id of a code: en 1, fr 2, de 3, nl 4; 2 for any other. */
    [[nodiscard]] static int languageIdOf(const QString& code);

    // The answers that may be none are absent from this list: QUIZ_OPTIONAL has already declared
    // them above, and each starts empty.
    QString languageCode = QStringLiteral("fr");
    // Matches "fr" above. Only create() derives it from the code; an assignment to languageCode
    // leaves it alone, so code that changes the language must set both.
    int languageId = 2;
    QString firstName;
    QString lastName;
    QString contactEmail;
    QString contactPhone;
    QString password;
    QString passwordConfirmation;
    // Starts filled in while appCountryId starts at none, so the code alone does not tell whether
    // a country was chosen.
    QString appCountryCode = QStringLiteral("BE");
    bool waitlistMode = false;
    QString waitlistContactEmail;
    QString waitlistCompanyName;
    bool hasVatNumber = false;
    QString vatCountryCode = QStringLiteral("BE");
    // Separate from vatNumber: neither field follows the other by itself.
    QString vatInput;
    QString vatNumber; // prefix and number, as last looked up
    VatStatus::Value vatStatus = VatStatus::Idle;
    bool viesLocked = false;
    // Stored beside vatStatus, which has its own Duplicate value. Nothing in the struct ties the
    // two together, so code that resets one has to consider the other.
    bool vatDuplicate = false;
    QString companyName;
    QString companyEmail;
    QString companyPhone;
    QString companyStreet;
    QString companyPostalCode;
    QString companyCity;
    bool hasEstablishment = false;
    QString establishmentTitle;
    // Only a flag: setting it copies nothing from the company address into the establishment
    // fields below, so a reader has to look at it before using them.
    bool establishmentSameAddress = false;
    QString establishmentStreet;
    QString establishmentPostalCode;
    QString establishmentCity;
    // The part before the first colon tells who speaks. The text may hold colons too, so
    // "user:open at 9:30" has to be split at the first one.
    QStringList sectorMessages; // "user:…" and "assistant:…"
    // QML sees this list through tagIdsValue(). The property has no WRITE, so the ids can be set
    // only from C++.
    QList<qint64> tagIds;
    // A list of its own beside tagIds; adding or removing an entry in one does not touch the
    // other.
    QStringList tagNames;
    QString websiteUrl;
    QString iban;
    QString otherCounterName;
    bool peppolWanted = false;
    // Changing the mode clears neither the found accountant's fields nor the ones for an
    // invitation, so the mode has to be read first to know which set counts.
    FiduciaryMode::Value fiduciaryMode = FiduciaryMode::None;
    QString newFiduciaryName;
    QString newFiduciaryEmail;
    QString newFiduciaryVat;
    bool termsAccepted = false;

    // Copies the ids into a list of variants on each call; changing the result does not alter
    // tagIds.
    [[nodiscard]] QVariantList tagIdsValue() const;
};

#undef QUIZ_OPTIONAL

// Lets a QVariant carry the whole struct. It has to stay outside any namespace and after the full
// definition, since the meta-type needs the complete type.
Q_DECLARE_METATYPE(QuizData)
