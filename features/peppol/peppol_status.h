#pragma once

#include "data/models/peppol_document.h"
#include "ui/components/buttons/zv_glyph.h"

#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** The resolved state of one e-invoice as the Peppol screens show it: key, label, pill colours, glyph colour and icon. */
struct PeppolStatus {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(ZvGlyph icon MEMBER icon)

public:
    QString key;
    QString label;
    QColor background;
    QColor foreground;
    QColor accent;
    ZvGlyph icon; // no icon: an invalid glyph

    /** One state the mark-as menu or the status filter offers. */
    struct Choice {
        QString key;
        QString label;
        ZvGlyph icon;
        QColor color;
    };

    [[nodiscard]] static PeppolStatus of(const PeppolDocument& doc, bool incoming);
    /** The document's status text, else its network status, trimmed and lower-cased. */
    [[nodiscard]] static QString stateOf(const PeppolDocument& doc);
    [[nodiscard]] static bool isError(const PeppolDocument& doc);
    [[nodiscard]] static bool isCreditNote(const PeppolDocument& doc);
    /** raw duplicates_count as an integer (a number truncated, an integer text parsed), else 0. */
    [[nodiscard]] static int duplicatesOf(const PeppolDocument& doc);
    /** The states the mark-as menu offers, in the fixed order, the current one left out. */
    [[nodiscard]] static QList<Choice> manualStates(const PeppolDocument& doc, bool incoming);
    /** The eight choices of the status filter. */
    [[nodiscard]] static QList<Choice> filterOptions();
    /** A counterparty name without trailing identifiers, address lines or alternative names. */
    [[nodiscard]] static QString cleanName(const QString& raw, bool incoming);
    [[nodiscard]] static QString initials(const QString& name);
    [[nodiscard]] static QColor avatarColor(const QString& name);
    [[nodiscard]] static QColor glyphColor(const QString& state);
    /** The "imported" status of a received e-invoice. */
    [[nodiscard]] static PeppolStatus importedStatus();
};

/**
 * A tolerant reading of one Peppol document: the values a screen shows, each looked for under the keys the backend may use.
 * Built where it is needed and never stored; it refers to the document, which must outlive it.
 */
class PeppolRow {
public:
    PeppolRow(const PeppolDocument& doc, bool incoming);

    /** The raw object says it is a sent e-invoice (direction "outgoing" or type "IssuedInvoice"). */
    [[nodiscard]] static bool isOutgoingRaw(const QJsonObject& raw);

    [[nodiscard]] const PeppolDocument& doc() const { return *m_doc; }
    [[nodiscard]] bool incoming() const { return m_incoming; }

    [[nodiscard]] double amount() const;
    [[nodiscard]] std::optional<double> subtotal() const;
    [[nodiscard]] QString currency() const;
    [[nodiscard]] std::optional<QDateTime> date() const;
    [[nodiscard]] std::optional<QDateTime> dueDate() const;
    [[nodiscard]] std::optional<QDateTime> receivedAt() const;
    [[nodiscard]] std::optional<QString> number() const;
    [[nodiscard]] QJsonObject party() const;
    [[nodiscard]] std::optional<QString> rawName() const;
    [[nodiscard]] QString name() const;
    [[nodiscard]] std::optional<QString> vat() const;
    [[nodiscard]] std::optional<QString> logo() const;
    [[nodiscard]] std::optional<QString> email() const;
    [[nodiscard]] int duplicates() const;
    [[nodiscard]] std::optional<QJsonObject> importedDocument() const;
    [[nodiscard]] bool imported() const;
    [[nodiscard]] std::optional<qint64> importedDocumentId() const;
    [[nodiscard]] std::optional<QString> importedNumber() const;
    [[nodiscard]] QString state() const;
    [[nodiscard]] PeppolStatus status() const;
    [[nodiscard]] std::optional<QJsonObject> statusBadge() const;
    [[nodiscard]] bool isCreditNote() const;
    [[nodiscard]] bool isError() const;
    /** The embedded invoice (raw_payload or payload's invoice, else raw invoice); empty when none. */
    [[nodiscard]] QJsonObject invoice() const;

    /** The pill colours (background, foreground) that a server badge's utility classes name. */
    [[nodiscard]] static std::pair<QColor, QColor> badgeColors(const QString& classes);

private:
    const PeppolDocument* m_doc;
    bool m_incoming;
};
