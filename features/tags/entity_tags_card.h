#pragma once

#include "app/pages/page_state.h"
#include "data/models/tag.h"
#include "features/tags/tag_selection.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include "data/repositories/tags_repository.h"

/**
 * The "Tags" card of a detail page: the record's tags (those of its own JSON, else read from the backend), edited in
 * the select panel and saved as soon as the panel closes with a change, with a toast either way.
 */
class EntityTagsCardState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** "document", "customer", "supplier"... */
    Q_PROPERTY(QString taggableType READ taggableTypeName WRITE setTaggableTypeName NOTIFY inputsChanged)
    Q_PROPERTY(qint64 recordId READ recordId WRITE setRecordId NOTIFY inputsChanged)
    /** The tags of the record's own JSON (Tag values or tag objects). */
    Q_PROPERTY(QVariant initialTags READ initialTags WRITE setInitialTags NOTIFY inputsChanged)
    Q_PROPERTY(TagSelection* selection READ selection CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    /** The record's tags could not be read: the card says so, with "Réessayer", rather than "Aucun tag". */
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)

public:
    explicit EntityTagsCardState(QObject* parent = nullptr);

    [[nodiscard]] TaggableType taggableType() const { return m_type; }
    void setTaggableType(TaggableType type);
    [[nodiscard]] qint64 recordId() const { return m_recordId; }
    void setRecordId(qint64 id);
    [[nodiscard]] QVariant initialTags() const { return m_initialValue; }
    void setInitialTags(const QVariant& tags);
    [[nodiscard]] TagSelection* selection() { return &m_selection; }
    [[nodiscard]] bool saving() const { return isActing(QStringLiteral("save")); }
    [[nodiscard]] bool available() const;
    [[nodiscard]] bool failed() const { return m_failed; }

    /** Probes the tags API and, when the record's JSON carried no tags, reads them from the backend. */
    Q_INVOKABLE void start();
    /** The panel closed: saves when the selection changed. */
    Q_INVOKABLE void panelClosed();
    /** Reads the record's tags again after a failed read. */
    Q_INVOKABLE void retry();
    QCoro::Task<> save();

Q_SIGNALS:
    void inputsChanged();
    void savingChanged();
    void availableChanged();
    void failedChanged();

protected:
    void contextReady() override;

private:
    [[nodiscard]] QString taggableTypeName() const { return taggableTypeApiName(m_type); }
    void setTaggableTypeName(const QString& name);
    /** After a change of record or of the number of initial tags: start again from the initial tags. */
    void restart();
    void loadIfNeeded();
    QCoro::Task<> loadTags();
    void setFailed(bool failed);

    QPointer<TagsRepository> m_repository;
    QMetaObject::Connection m_connection;
    TaggableType m_type = TaggableType::document;
    qint64 m_recordId = 0;
    QVariant m_initialValue;
    QList<Tag> m_initial;
    TagSelection m_selection;
    bool m_started = false;
    bool m_failed = false;
    quint64 m_loads = 0; // the loads started, so that only the last one's outcome shows
};
