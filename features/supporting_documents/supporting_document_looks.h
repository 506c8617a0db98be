#pragma once

#include "ui/components/buttons/zv_paint.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct ApiAck;
struct SupportingDocument;
struct SupportingTxCandidate;
struct PendingAssignment;
struct CurrentAccount;

/** The notice of what only the web front end offers, translated at each read. */
[[nodiscard]] QString kSdWebOnly();
/** The info toast of an action only the web front end offers: the label, " : ", kSdWebOnly and ".". */
[[nodiscard]] QString sdWebOnlyNotice(const QString& label);

/** A badge's colours: its background, its text and its accent. */
struct SupportingDocumentTone {
    QColor background;
    QColor text;
    QColor accent;
    [[nodiscard]] QVariantMap toMap() const;
};

/** The category keys of a supporting document with their French labels (never translated), in the order selects list them. */
[[nodiscard]] const QList<std::pair<QString, QString>>& sdCategoryTable();
/** The tone of a category key; a key outside the table takes the tone of "other". */
[[nodiscard]] SupportingDocumentTone sdCategoryTone(const QString& key);
[[nodiscard]] SupportingDocumentTone sdPurchaseCategoryTone();
[[nodiscard]] SupportingDocumentTone sdBankLinkTone();

/** An amount with its sign: "+" and the money text from zero up, the money text alone (with its minus) below. */
[[nodiscard]] QString sdSigned(double amount);
/** Non-empty parts joined by " · ". */
[[nodiscard]] QString sdJoinParts(const QStringList& parts);

/** The file name sent when the file is attached to a bank line: the label cleaned of path and reserved characters, the picked file's extension. */
[[nodiscard]] QString sdFallbackFilename(const QString& label, const QString& pickedName);
/** The label a picked file proposes: its name without its extension. */
[[nodiscard]] QString sdLabelFromFileName(const QString& fileName);
/** The failure text of a refused acknowledgement: its message, else the fallback. */
[[nodiscard]] QString sdRefusal(const ApiAck& ack, const QString& fallback);

/** The values a view shows of a document (table row or mobile card). */
[[nodiscard]] QVariantMap sdDocumentRow(const SupportingDocument& document);
/** The values a view shows of a candidate bank line. */
[[nodiscard]] QVariantMap sdCandidateRow(const SupportingTxCandidate& candidate);
/** The values a view shows of a line to assign. */
[[nodiscard]] QVariantMap sdPendingRow(const PendingAssignment& line);
/** The values a view shows of a current account. */
[[nodiscard]] QVariantMap sdAccountRow(const CurrentAccount& account);
/** The options of an account select: "Compte courant..." (0) then "label · counterparty" per account. */
[[nodiscard]] QVariantList sdAccountOptions(const QList<CurrentAccount>& accounts);

/** QML's face of the supporting documents' shared pieces: gradients, tones, the category table, the web-only texts. */
class SupportingDocumentLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ZvGradient tealEmerald READ tealEmerald CONSTANT)
    Q_PROPERTY(ZvGradient indigoViolet READ indigoViolet CONSTANT)
    Q_PROPERTY(ZvGradient fuchsiaPurple READ fuchsiaPurple CONSTANT)
    Q_PROPERTY(ZvGradient amberOrange READ amberOrange CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static ZvGradient tealEmerald();
    [[nodiscard]] static ZvGradient indigoViolet();
    [[nodiscard]] static ZvGradient fuchsiaPurple();
    [[nodiscard]] static ZvGradient amberOrange();

    Q_INVOKABLE static QString webOnly() { return kSdWebOnly(); }
    /** "label : kSdWebOnly". */
    Q_INVOKABLE static QString webOnlyTooltip(const QString& label);
    Q_INVOKABLE static QVariantMap categoryTone(const QString& key) { return sdCategoryTone(key).toMap(); }
    Q_INVOKABLE static QVariantMap purchaseTone() { return sdPurchaseCategoryTone().toMap(); }
    Q_INVOKABLE static QVariantMap bankTone() { return sdBankLinkTone().toMap(); }
    /** [{ value, label }] of the category table, labels as the table has them. */
    Q_INVOKABLE static QVariantList categoryOptions();
    Q_INVOKABLE static QString signedText(double amount) { return sdSigned(amount); }
};
