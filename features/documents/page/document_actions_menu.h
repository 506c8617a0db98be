#pragma once

#include "app/pages/page_state.h"
#include "features/documents/actions/document_list_actions.h"
#include "features/documents/shared/document_action_target.h"
#include "ui/components/overlays/zv_menu.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>

class QNetworkAccessManager;

/** One entry of a document's actions menu as the menu is decided, before it is drawn. */
struct DocumentMenuEntryInfo {
    enum class Kind { item, section, divider };
    Kind kind = Kind::item;
    QString label; // French; translated when drawn
    char32_t icon = 0;
    bool regular = false;
    QString action; // what choosing it runs ("" for a disabled entry)
    bool enabled = true;
    bool danger = false;
    bool success = false;
    QString hint; // the line under the label
    qint64 conversionTypeId = 0; // for "convert"
    bool peppol = false; // drawn with the Peppol logo
    bool tintGreen = false;
};

/**
 * The actions menu of one document, for the list's rows (desktop and phone) and the document page, and the
 * actions it and the row buttons run. A change of the document is told by `documentChanged`.
 */
class DocumentActionsMenu : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString typeSlug READ typeSlug WRITE setTypeSlug NOTIFY typeSlugChanged)
    /** The leading logo of the Peppol entry, sendable and not. */
    Q_PROPERTY(QQmlComponent* peppolLeading MEMBER m_peppolLeading NOTIFY servicesChanged)
    Q_PROPERTY(QQmlComponent* peppolLeadingMuted MEMBER m_peppolLeadingMuted NOTIFY servicesChanged)

public:
    explicit DocumentActionsMenu(QObject* parent = nullptr);
    ~DocumentActionsMenu() override;

    [[nodiscard]] QString typeSlug() const { return m_typeSlug; }
    void setTypeSlug(const QString& slug);
    /** For tests: the network of the downloads (an own network otherwise). */
    void setNetwork(QNetworkAccessManager* network);

    /** The entries of a document's menu, in order, each only when its condition holds. */
    [[nodiscard]] static QList<DocumentMenuEntryInfo> specs(const DocumentActionTarget& target, bool includeView = true);

    /** The menu of a list row (the list model's row, a DocumentSummary or its JSON); the entries belong to `owner`. */
    Q_INVOKABLE QList<ZvMenuEntry*> rowEntries(const QVariant& row, QObject* owner);
    /** The menu of the document page (a DocumentPageState), without "Voir les détails". */
    Q_INVOKABLE QList<ZvMenuEntry*> pageEntries(QObject* pageState, QObject* owner);

    /** A row button ("email", "peppol", "download", "submit", "addPayment"); false for a name it does not know. */
    Q_INVOKABLE bool runRow(const QString& name, const QVariant& row);
    /** A button of the document page ("download", "addPayment", "sendPeppol", "sendEmail"); false for another name. */
    Q_INVOKABLE bool runPage(const QString& name, QObject* pageState);

    /** What choosing an entry runs; true when the document changed. */
    QCoro::Task<bool> runEntry(DocumentMenuEntryInfo entryInfo, DocumentActionTarget target);
    [[nodiscard]] DocumentActionsContext actionsContext();
    /** The target of a list row (the list model's row, a DocumentSummary or its JSON object) of this menu's type. */
    [[nodiscard]] DocumentActionTarget rowTarget(const QVariant& row) const;

Q_SIGNALS:
    void servicesChanged();
    void typeSlugChanged();
    void documentChanged(qint64 documentId);

private:
    QList<ZvMenuEntry*> build(const DocumentActionTarget& target, bool includeView, QObject* owner);
    void run(qint64 id, QCoro::Task<bool> action);
    [[nodiscard]] QNetworkAccessManager* network();

    QNetworkAccessManager* m_network = nullptr;
    QString m_typeSlug = QStringLiteral("invoices");
    QQmlComponent* m_peppolLeading = nullptr;
    QQmlComponent* m_peppolLeadingMuted = nullptr;
};
