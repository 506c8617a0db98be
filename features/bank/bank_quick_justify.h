#pragma once

#include "app/pages/page_state.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/** The subtitle of the justification modal: the label and, above 0, the amount, joined by " · "; empty when neither. */
[[nodiscard]] QString bankJustifySubtitle(const QString& label, double amount);

// Each opens through the page's context, and none without one (as when closed).
/**
 * Opens "Justifier la ligne" for one bank line on the tab of `mode` ("motif", "declaration" or "solde"; anything else
 * opens the reason tab). True when the user saved, absent otherwise.
 */
QCoro::Task<std::optional<bool>> showJustifyModal(
    QPointer<PageContext> context, double amount, bool incoming, QString label, std::optional<QString> justification, QString mode, qint64 lineId);

/**
 * Opens "Lier une pièce" for one bank line, on the candidates of `group` ("all", "documents", "credits" or
 * "transactions"). True when at least one link or upload succeeded while it was open.
 */
QCoro::Task<bool> showBankLinkModal(QPointer<PageContext> context, qint64 lineId, QString group = QStringLiteral("all"));

#include <QJsonObject>
#include <QList>

/**
 * Opens "Pièces détectées" on the review items, the line of `focusTx` (when given) scrolled into view and highlighted.
 * True when it closed itself after the last line was linked; absent when the user closed it.
 */
QCoro::Task<std::optional<bool>> showBsReviewModal(QPointer<PageContext> context, std::optional<qint64> focusTx, QList<QJsonObject> items);

#include <functional>

class PageContext;
class QObject;
class QQuickItem;

/**
 * Opens the document preview of a linked document, read by its id (a document without type previews as a sale).
 * While `page` is there, a failure is reported with "Impossible d'ouvrir la pièce." (a 401 ends the session).
 */
QCoro::Task<> bankOpenDocument(PageContext* context, QObject* page, qint64 documentId);

/** One entry of the quick justification menu of a transaction's bank line. */
struct BankQuickEntry {
    enum Kind { Section, Preset, Item, Divider };
    Kind kind = Item;
    QString label;
    /** "preset" (the label is the reason), "motif", "declaration", "solde", "transactions", "all" or "remove". */
    QString action;
    bool enabled = true;
};

/** The menu's entries: the presets of the line's direction, the modal's tabs, the links and, with a reason, its removal. */
[[nodiscard]] QList<BankQuickEntry> bankQuickJustifyEntries(bool incoming, const QString& justification);

/** What a done justification says: the backend's message, else that the reason was saved or, for the empty text, removed. */
[[nodiscard]] QString bankJustifiedText(const ApiAck& ack, const QString& text);

/**
 * A state that justifies bank lines: a preset or free reason, or the removal of the reason with the empty text, each
 * line's write one action at a time ("justify:<id>"). The quick justification menu sends its presets through it.
 */
class BankLineJustifier : public PageState {
    Q_OBJECT

public:
    using PageState::PageState;
    /** True on success, with its toast; a refusal or failure is reported (a 401 ends the session) and gives false. */
    QCoro::Task<bool> justifyLine(qint64 lineId, QString text, QString failureFallback);
};

/**
 * The quick justification menu of a bank line, anchored on `anchor`: preset reasons at one tap (sent through the
 * justifier), the justification modal on each tab, the links, and the removal of the current reason. `done` follows
 * each change that succeeded.
 */
void showQuickJustifyMenu(BankLineJustifier* justifier, QQuickItem* anchor, double amount, bool incoming, std::optional<QString> justification, QString label,
    std::function<void()> done, qint64 lineId);

/** The quick justification menu for QML: `open` shows it on an anchor; `done` follows each change that succeeded. */
class BankQuickJustify : public BankLineJustifier {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BankQuickJustify(QObject* parent = nullptr);
    Q_INVOKABLE void open(QObject* anchor, double amount, bool incoming, const QString& justification, const QString& label, qint64 lineId);
    /** The link modal on the line's candidates of `group`; `done` follows when something was linked or uploaded. */
    Q_INVOKABLE void link(qint64 lineId, const QString& group = QStringLiteral("all"));

Q_SIGNALS:
    void done();
};

/**
 * The free reason popover of the bank lines table: one reason of at most 120 characters, sent trimmed through the
 * quick justification, one send at a time; `finished` follows the send whatever its outcome, true on success.
 */
class BankCustomMotifState : public BankLineJustifier {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 lineId READ lineId WRITE setLineId NOTIFY lineIdChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    /** The reason is being sent (its line's action). */
    Q_PROPERTY(bool busy READ busy NOTIFY changed)

public:
    explicit BankCustomMotifState(QObject* parent = nullptr);

    [[nodiscard]] qint64 lineId() const { return m_lineId; }
    void setLineId(qint64 lineId);
    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    /** True while the trimmed reason is not empty and no send runs. */
    [[nodiscard]] bool canSubmit() const;
    [[nodiscard]] bool busy() const { return acting(); }

    /** "Justifier" and Enter: nothing for a blank reason or while a send runs. */
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void lineIdChanged();
    void changed();
    void finished(bool ok);

private:
    QCoro::Task<> submitTask(QString text);

    qint64 m_lineId = 0;
    QString m_text;
};
