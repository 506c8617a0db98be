#pragma once

#include "data/models/api_ack.h"
#include "data/models/social_contribution.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class PageContext;
class Repositories;
struct PaymentType;
struct ShopBankAccount;
struct ShopBankCard;

/** One contribution type: its backend slug, translated label, icon, pill tone and wizard card colour. */
struct SocialContributionTypeInfo {
    QString slug;
    QString label;
    QVariant icon; // a ZvGlyph
    QRgb toneBackground = 0;
    QRgb toneText = 0;
    QRgb toneDark = 0;
    QRgb colour = 0;

    /** { slug, label, icon, tone: { background, text, accent }, colour } for the views. */
    [[nodiscard]] QVariantMap toVariant() const;
};

/** A key and its translated label. */
using SocialContributionLabels = QList<QPair<QString, QString>>;

/** The three types in the order of the tabs and the wizard's cards, labels translated at this read. */
[[nodiscard]] QList<SocialContributionTypeInfo> kScTypes();
/** The contribution statuses in the order of the status filter. */
[[nodiscard]] SocialContributionLabels kScStatusLabels();
/** The instalment statuses. */
[[nodiscard]] SocialContributionLabels kScInstallmentLabels();

/** The entry whose slug is exactly this one (case counts); none otherwise. */
[[nodiscard]] std::optional<SocialContributionTypeInfo> scTypeInfo(const std::optional<QString>& slug);
/** The type's label; an unknown slug itself; "-" for none. */
[[nodiscard]] QString scTypeLabel(const std::optional<QString>& slug);
[[nodiscard]] QString scStatusLabel(const QString& key);
[[nodiscard]] QString scInstallmentLabel(const QString& key);
[[nodiscard]] QString scFrequencyLabel(const std::optional<QString>& key);
/** { background, text, accent } of a contribution status; neutral grey for any other. */
[[nodiscard]] QVariantMap scStatusTone(const QString& status);
/** The neutral grey tone (unknown statuses and types). */
[[nodiscard]] QVariantMap scNeutralTone();
/** Whether a payment type slug, lower-cased, stands for a payment by card. */
[[nodiscard]] bool scIsCardSlug(const QString& slug);
[[nodiscard]] QString scWebOnly();
/** The year choices: the year of `today` plus 1 down to minus 5, newest first. */
[[nodiscard]] QList<int> scYears(const QDate& today = QDate::currentDate());
/** The "banktransfert" type's id, else the first type's, else none. */
[[nodiscard]] std::optional<qint64> scDefaultPaymentType(const QList<PaymentType>& types);
/** Whether the payment type of that id is a card type: false for none and for an id not among the types. */
[[nodiscard]] bool scIsCardType(const QList<PaymentType>& types, const std::optional<qint64>& id);
/** The payment types as the pickers take them (each a PaymentType). */
[[nodiscard]] QVariantList scPaymentTypeValues(const QList<PaymentType>& types);
/** The shop's bank accounts and cards that can be paid from: the active ones, in the backend's order; throws as the
 *  settings repository does. */
QCoro::Task<QList<ShopBankAccount>> scActiveBankAccounts(Repositories& repositories);
QCoro::Task<QList<ShopBankCard>> scActiveBankCards(Repositories& repositories);
/** The address of an enterprise counter's logo: none for no logo; "http…" unchanged; else under "storage/", made absolute. */
[[nodiscard]] std::optional<QString> scCounterLogoUrl(const std::optional<QString>& logo, const QString& webBaseUrl);
[[nodiscard]] std::optional<QString> scCounterLogoUrl(const std::optional<QString>& logo);
/** The base name of a local path, cut at the last slash or backslash. */
[[nodiscard]] QString scBaseName(const QString& path);
/** The name a contribution goes by, its type named by `scTypeLabel`. */
[[nodiscard]] QString scDisplayName(const SocialContribution& contribution);

/** The report of a failed action: a 404 is the web-only info toast, anything else the context's report. */
void scReportError(PageContext* context, std::exception_ptr failure, const QString& fallback = QString());
/**
 * What a state's action reported quietly shows of its failure: the web-only info toast for a 404, else the message
 * (nothing once the session ended).
 */
[[nodiscard]] std::function<void(const std::optional<QString>& message, std::exception_ptr failure)> scShowFailure(PageContext* context);
/** What an accepted write says: the backend's message, else `done`. */
[[nodiscard]] QString scAckText(const ApiAck& ack, const QString& done);
/** The question before a contribution is deleted: true only when confirmed. */
QCoro::Task<bool> confirmSocialContributionDeletion(PageContext* context, SocialContribution contribution);

/** QML's face of the vocabulary: SocialContributionVocabulary.types(), .typeInfo(slug), .statusLabel(key)… */
class SocialContributionVocabulary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QVariantList types();
    /** The entry of a slug, or the neutral face { label: slug or "-", icon 0xF15C, grey tone } for an unknown one. */
    Q_INVOKABLE static QVariantMap typeInfo(const QVariant& slug);
    /** The contribution's own type label when sent, else the type's. */
    Q_INVOKABLE static QString typeLabelOf(const QVariant& contribution);
    Q_INVOKABLE static QString statusLabel(const QString& key);
    Q_INVOKABLE static QVariantMap statusTone(const QString& key);
    Q_INVOKABLE static QString installmentLabel(const QString& key);
    /** The contribution's own frequency label when sent, else the table's. */
    Q_INVOKABLE static QString frequencyLabelOf(const QVariant& contribution);
    /** [{ value, label }] of the statuses. */
    Q_INVOKABLE static QVariantList statusItems();
    Q_INVOKABLE static QVariantList years();
    Q_INVOKABLE static QString webOnly();
    Q_INVOKABLE static QString webOnlyTooltip(const QString& label);
    Q_INVOKABLE static QString counterLogoUrl(const QVariant& logo);
    Q_INVOKABLE static QString webHost();
};
