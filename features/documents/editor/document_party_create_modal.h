#pragma once

#include "features/documents/editor/document_party_option.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class DocumentFormController;

namespace DocumentPartyCreate {

/**
 * The party creation modal over the editor: "Nouveau client" or "Nouveau fournisseur". Answers the party it created,
 * or nothing when the user cancelled, closed it or the new party could not be found again.
 */
QCoro::Task<std::optional<PartyOption>> showModal(QPointer<DocumentFormController> form, bool supplier);

} // namespace DocumentPartyCreate

/**
 * Opens the party creation modal for an editor and hands the created party to it, which adds it to its party list and
 * selects it. Nothing changes when the modal closes without a party.
 */
class DocumentPartyCreateLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DocumentFormController* form READ form WRITE setForm NOTIFY formChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    using QObject::QObject;

    [[nodiscard]] DocumentFormController* form() const { return m_form; }
    void setForm(DocumentFormController* form);
    [[nodiscard]] bool isOpen() const { return m_open; }

    /** A supplier for a purchase document, a customer otherwise. */
    Q_INVOKABLE void start(bool supplier);
    QCoro::Task<> run(bool supplier);

Q_SIGNALS:
    void formChanged();
    void openChanged();
    /** The modal closed with a party, already added to the editor. */
    void partyAdded(qint64 id);

private:
    QPointer<DocumentFormController> m_form;
    bool m_open = false;
};
