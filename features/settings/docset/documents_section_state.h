#pragma once

#include "app/pages/page_state.h"
#include "data/models/document_template.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class OpsDebouncer;

/**
 * The documents section of the shop settings: the document types with their own settings (activation, numbering
 * format, options, footer), the shop's document template, and the automatic payment reminders. A type's switches are
 * saved at once; its format and footer 800 ms after their last change, and whatever still waits is sent when the
 * section goes.
 */
class DocumentsSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The document types, by id: maps of id, slug, label, hasSettings, editable, active, settings, sales. */
    Q_PROPERTY(ZvRowsModel* entries READ entryModel CONSTANT)
    Q_PROPERTY(QVariantMap current READ currentEntry NOTIFY changed)
    /** The templates, by id: maps of id, name, thumbnailUrl, previewPdfPath. */
    Q_PROPERTY(ZvRowsModel* templates READ templateModel CONSTANT)
    Q_PROPERTY(qint64 selectedTemplateId READ selectedTemplateId NOTIFY changed)
    Q_PROPERTY(QVariantMap reminders READ reminderMap NOTIFY changed)

public:
    static constexpr int kSaveDelayMs = 800;
    static constexpr int kPrefixLimit = 15;
    static constexpr int kFooterLimit = 500;

    /** One selectable document type; `settings` is the live copy of its settings record (none: the shop has none). */
    struct Entry {
        qint64 id = 0;
        QString slug;
        /** The backend's name of the type. */
        QString name;
        std::optional<QJsonObject> settings;

        /** What the card shows: the type's label in the interface's language, the backend's name for another slug. */
        [[nodiscard]] QString label() const
        {
            const QString known = typeLabel(slug);
            return known.isEmpty() ? name : known;
        }
    };

    explicit DocumentsSectionState(QObject* parent = nullptr);
    ~DocumentsSectionState() override;

    // ---- pure rules ----
    /** The label shown for a type's slug ("Pro-Format" is never translated); empty for an unknown slug. */
    [[nodiscard]] static QString typeLabel(const QString& slug);
    /** The types whose template is chosen in the application. */
    [[nodiscard]] static bool isSalesSlug(const QString& slug);
    /** The number a numbering format gives on a day: "-" for an empty format. */
    [[nodiscard]] static QString numberPreview(const QString& format, QDate day);
    /** Columns of the type cards for an available width. */
    Q_INVOKABLE [[nodiscard]] static int typeColumns(qreal width);
    /** Columns of the template tiles for the grid's inner width. */
    Q_INVOKABLE [[nodiscard]] static int templateColumns(qreal innerWidth);
    /**
     * The format with the token put over the range from..to (both negative: at the end); none when the result would
     * pass 15 characters. `cursor` receives the position just after the token.
     */
    [[nodiscard]] static std::optional<QString> insertToken(const QString& format, int from, int to, const QString& token, int* cursor = nullptr);
    /** The footer cut to its first 500 characters, one less when the cut would split a surrogate pair. */
    Q_INVOKABLE [[nodiscard]] static QString cutFooter(const QString& text);

    // ---- state ----
    [[nodiscard]] const QList<Entry>& entries() const { return m_entries; }
    [[nodiscard]] const QList<DocumentTemplate>& templates() const { return m_templates; }
    [[nodiscard]] std::optional<qint64> selectedTemplate() const { return m_selectedTemplate; }
    [[nodiscard]] qint64 selectedTemplateId() const { return m_selectedTemplate.value_or(0); }
    [[nodiscard]] const QJsonObject& reminders() const { return m_reminders; }
    /** The current entry: the one of the current id, else the first; none without entries. */
    [[nodiscard]] const Entry* current() const;
    [[nodiscard]] ZvRowsModel* entryModel() const { return m_entryRows; }
    [[nodiscard]] const QVariantList& entryList() const { return m_entryRows->values(); }
    [[nodiscard]] QVariantMap currentEntry() const;
    [[nodiscard]] ZvRowsModel* templateModel() const { return m_templateRows; }
    [[nodiscard]] const QVariantList& templateList() const { return m_templateRows->values(); }
    [[nodiscard]] QVariantMap reminderMap() const { return m_reminders.toVariantMap(); }
    /** Whether a debounced write of the record's key waits for its delay. */
    [[nodiscard]] bool isPending(qint64 recordId, const QString& key) const;

    Q_INVOKABLE void load();
    QCoro::Task<> loadNow();
    /** The entries of the backend's types take the names the types are read with again. */
    QCoro::Task<> renameTypes();
    /** Makes the type of this id the current one. */
    Q_INVOKABLE void choose(qint64 typeId);
    /** Saves one key of the current type's settings, at once or 800 ms after the key's last change. */
    Q_INVOKABLE void saveSetting(const QString& key, const QVariant& value, bool immediate = false);
    Q_INVOKABLE void saveReminder(const QString& key, bool value);
    QCoro::Task<> saveReminderNow(QString key, bool value);
    Q_INVOKABLE void selectTemplate(qint64 templateId);
    QCoro::Task<> selectTemplateNow(qint64 templateId);
    /** Opens the preview modal of a template. */
    Q_INVOKABLE void previewTemplate(qint64 templateId);
    /** The section leaves the screen: the writes still waiting are sent now, and no answer touches the section. */
    Q_INVOKABLE void leave();

    Q_INVOKABLE [[nodiscard]] QString preview(const QString& format) const { return numberPreview(format, QDate::currentDate()); }
    /** insertToken for QML: {"text", "cursor"}, or {"tooLong": true} (with the warning toast shown). */
    Q_INVOKABLE QVariantMap tokenInserted(const QString& format, int from, int to, const QString& token) const;

Q_SIGNALS:
    void changed();

protected:
    void contextReady() override;

private:
    struct PendingWrite {
        qint64 recordId = 0;
        QString key;
        QJsonValue value;
    };
    QCoro::Task<> write(qint64 recordId, QString key, QJsonValue value);
    void sendPending(const QString& pendingKey);
    /** Keeps the write waiting under its key and sends it once the key has had no change for the delay. */
    void queue(const QString& pendingKey, PendingWrite pending);
    [[nodiscard]] Entry* entryOf(qint64 typeId);
    /** The types and templates into their models (which keep the rows that did not change). */
    void refreshRows();

    bool m_left = false;
    QList<Entry> m_entries;
    QList<DocumentTemplate> m_templates;
    std::optional<qint64> m_selectedTemplate;
    QJsonObject m_reminders;
    std::optional<qint64> m_currentId;
    OpsDebouncer* m_debouncer = nullptr;
    QHash<QString, PendingWrite> m_pending;
    ZvRowsModel* const m_entryRows;
    ZvRowsModel* const m_templateRows;
};
