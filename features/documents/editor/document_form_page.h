#pragma once

#include "app/demo/demo_handle_registration.h"

// The tours' handles header keeps a QPointer to the list state, which needs the complete type.
#include "features/documents/actions/document_list_actions.h"
#include "features/documents/list/documents_list_state.h"
#include "features/documents/shared/documents_demo_handles.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class DemoController;
class DocumentFormController;

/**
 * What the document editor page does around its controller: the save with its toasts, follow-up sending and the
 * navigation that ends it, the retry and restart of the load, and the tours' face of the editor (registered under
 * "documents.form" with the demo controller while the page is open).
 */
class DocumentFormPageState : public DocumentFormDemoHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DocumentFormController* controller READ controller WRITE setController NOTIFY inputsChanged)
    /** The demo controller (AppServices.demo); none: nothing is registered. */
    Q_PROPERTY(QObject* demo READ demo WRITE setDemo NOTIFY inputsChanged)
    Q_PROPERTY(bool reviewMode READ reviewMode WRITE setReviewMode NOTIFY inputsChanged)
    /** The header's title and subtitle, and its badge: "locked", "review", "draft" or "". */
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY viewChanged)
    Q_PROPERTY(QString badge READ badge NOTIFY viewChanged)

public:
    explicit DocumentFormPageState(QObject* parent = nullptr);
    ~DocumentFormPageState() override;

    [[nodiscard]] DocumentFormController* controller() const { return m_controller; }
    void setController(DocumentFormController* controller);
    [[nodiscard]] QObject* demo() const;
    void setDemo(QObject* demo);
    [[nodiscard]] bool reviewMode() const { return m_reviewMode; }
    void setReviewMode(bool on);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QString badge() const;

    /** The save of the page's buttons and Ctrl+S: nothing while a save runs or the document is locked. */
    Q_INVOKABLE void requestSave(bool andSend = false, bool validateReview = false);
    /** Validates (a warning toast lists what is missing), saves, sends when asked, then leaves for the document. */
    QCoro::Task<std::optional<qint64>> runSave(bool andSend, bool validateReview);
    /** Loads the form again (the error state's "Réessayer"). */
    Q_INVOKABLE void reload();
    /** Drops the restored draft and loads the form afresh. */
    Q_INVOKABLE void startOver();
    /**
     * "Annuler" and "Retour": back to where the user came from, the type's list otherwise; in review mode "Fermer" asks
     * the drawer around the editor to close (closeRequested).
     */
    Q_INVOKABLE void leave();
    /** The locked banner's "Dupliquer": a new document of the type copied from this one. */
    Q_INVOKABLE void duplicate();
    /** The locked invoice's "Générer la note de crédit", after its confirmation. */
    Q_INVOKABLE void generateCreditNote();

    // ---- DocumentFormDemoHandle ----
    [[nodiscard]] bool loading() const override;
    [[nodiscard]] QList<qint64> selectableParties() const override;
    [[nodiscard]] std::optional<qint64> partyId() const override;
    void setParty(qint64 id) override;
    void setSubject(const QString& text) override;
    [[nodiscard]] QList<DocumentFormDemoLine> lines() const override;
    int addLine(const QString& kind) override;
    void pickProduct(int line, const Product& product) override;
    void setLineTitle(int line, const QString& text) override;
    void setLineQuantity(int line, const QString& text) override;
    void setLineUnitPrice(int line, const QString& text) override;
    void touch() override;
    [[nodiscard]] QStringList validate() override;
    QCoro::Task<std::optional<qint64>> save() override;
    [[nodiscard]] QString lastFailureMessage() const override;

    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void viewChanged();
    /** Review mode: a save ended (validated: the review was marked done). */
    void reviewSaved(bool validated);
    /** Review mode: "Fermer" was pressed; the drawer that holds the editor closes. */
    void closeRequested();

private:
    [[nodiscard]] DocumentActionsContext actionsContext();
    QCoro::Task<> sendFollowUps(qint64 id, bool email, bool peppol);
    void reregister();

    QPointer<DocumentFormController> m_controller;
    QPointer<DemoController> m_demo;
    DemoHandleRegistration m_registration { handleId };
    bool m_reviewMode = false;
    bool m_complete = false;
};
