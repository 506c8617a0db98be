#pragma once

#include "app/pages/page_state.h"
#include "core/app_session.h"
#include "features/documents/editor/document_fx_data.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

class Repositories;

/**
 * The state of the review drawer's foreign-currency card: the document's currency data as the backend holds it, a
 * rate preview when the user picks another currency, and the conversion, after which `applied` tells the page and the
 * data is read again. The first load shows a skeleton; later loads keep the card's content on screen.
 */
class DocumentFxCardState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant documentId READ documentIdValue WRITE setDocumentIdValue NOTIFY inputsChanged)

    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(DocumentFxData data READ data NOTIFY changed)
    /** The select's value: the current currency when the list offers it, else nothing. */
    Q_PROPERTY(QVariant selectedCode READ selectedCode NOTIFY changed)

public:
    explicit DocumentFxCardState(QObject* parent = nullptr);

    [[nodiscard]] qint64 documentId() const { return m_documentId; }
    void setDocumentId(qint64 id);

    /** A preview runs, or the conversion (the state's one action, with the reload after it). */
    [[nodiscard]] bool busy() const { return m_previewing || acting(); }
    [[nodiscard]] const DocumentFxData& data() const { return m_data; }
    [[nodiscard]] QVariant selectedCode() const;

    /** Loads the card again (the first load shows the skeleton, a later one keeps the card on screen). */
    Q_INVOKABLE void load();
    QCoro::Task<> doLoad();
    /** A currency picked in the select or offered as detected: its rate is asked for; the current one does nothing. */
    Q_INVOKABLE void preview(const QString& code);
    QCoro::Task<> doPreview(QString code);
    /** Converts the amounts at the current currency's rate (or back to euros). */
    Q_INVOKABLE void apply();
    QCoro::Task<> doApply();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** The backend converted the document: the page reloads the editor. */
    void applied();

protected:
    /** The first load, with the inputs bound beside the context set. */
    void contextReady() override;

private:
    [[nodiscard]] QVariant documentIdValue() const { return QVariant(m_documentId); }
    void setDocumentIdValue(const QVariant& value) { setDocumentId(value.toLongLong()); }

    qint64 m_documentId = 0;
    bool m_previewing = false;
    DocumentFxData m_data;
};
