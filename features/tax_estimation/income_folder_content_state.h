#pragma once

#include "data/models/income_category.h"
#include "data/models/income_folder.h"
#include "tax_record_modal_state.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * What one income folder holds, in its modal: the income recorded from it by year and month, its files (upload,
 * open, download, delete) and the deletion of the folder itself. Ends with `closeWith` and an action map
 * { edit: true } or { estimationId }, or an empty map after the folder was deleted.
 */
class IncomeFolderContentState : public TaxRecordModalState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant folder READ folderValue WRITE setFolderValue NOTIFY stateChanged)
    /** Told after each upload and deletion. */
    Q_PROPERTY(QObject* hook READ hook WRITE setHook NOTIFY stateChanged)
    Q_PROPERTY(bool hasContent READ hasContent NOTIFY stateChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY stateChanged)
    /** The upload's progress of the file being sent, 0 to 1. */
    Q_PROPERTY(double uploadProgress READ uploadProgress NOTIFY stateChanged)
    Q_PROPERTY(bool isSystem READ isSystem NOTIFY stateChanged)
    Q_PROPERTY(QString filesText READ filesText NOTIFY stateChanged)
    Q_PROPERTY(bool indemnityKind READ indemnityKind NOTIFY stateChanged)
    /** [{ year, netTotal, count, items: [{ month, net, estimationId, reference }] }]. */
    Q_PROPERTY(QVariantList years READ years NOTIFY stateChanged)
    /** [{ id, name, line, pdf, image, url }]. */
    Q_PROPERTY(QVariantList files READ files NOTIFY stateChanged)

public:
    explicit IncomeFolderContentState(QObject* parent = nullptr);

    [[nodiscard]] QVariant folderValue() const { return QVariant::fromValue(m_given); }
    void setFolderValue(const QVariant& value);
    void setFolder(const IncomeCategory& folder);
    [[nodiscard]] QObject* hook() const { return m_hook; }
    void setHook(QObject* hook);
    [[nodiscard]] bool hasContent() const { return m_content.has_value(); }
    [[nodiscard]] bool uploading() const { return m_uploading; }
    [[nodiscard]] double uploadProgress() const { return m_progress; }
    /** The folder of the loaded content, else the one given. */
    [[nodiscard]] const IncomeCategory& current() const { return m_content ? m_content->category : m_given; }
    [[nodiscard]] bool isSystem() const { return current().isSystem; }
    [[nodiscard]] QString filesText() const;
    [[nodiscard]] bool indemnityKind() const { return m_content && m_content->kind.value_or(QString()) == QLatin1StringView("indemnity"); }
    [[nodiscard]] QVariantList years() const;
    [[nodiscard]] QVariantList files() const;

    QCoro::Task<> loadTask() override;
    Q_INVOKABLE void upload();
    QCoro::Task<> uploadTask();
    Q_INVOKABLE void deleteFile(qint64 fileId);
    QCoro::Task<> deleteFileTask(IncomeFolderFile file);
    Q_INVOKABLE void deleteFolder();
    QCoro::Task<> deleteFolderTask();
    Q_INVOKABLE void openFile(qint64 fileId);
    Q_INVOKABLE void downloadFile(qint64 fileId);
    Q_INVOKABLE void editFolder();
    Q_INVOKABLE void openEstimation(qint64 estimationId);

Q_SIGNALS:
    void closeWith(const QVariantMap& action);
    void actionFinished();

protected:
    [[nodiscard]] qint64 givenId() const override { return m_given.id; }

private:
    void notifyChanged();
    [[nodiscard]] std::optional<IncomeFolderFile> findFile(qint64 id) const;

    IncomeCategory m_given;
    QPointer<QObject> m_hook;
    std::optional<IncomeFolderContent> m_content;
    bool m_uploading = false;
    double m_progress = 0;
};

/** The form of an income folder, new or existing: the name, one of twelve colours and one of the folder icons. */
class IncomeCategoryFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant folder READ folderValue WRITE setFolderValue NOTIFY stateChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY stateChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY stateChanged)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY stateChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY stateChanged)
    Q_PROPERTY(QString iconQuery READ iconQuery WRITE setIconQuery NOTIFY stateChanged)
    Q_PROPERTY(QStringList iconKeys READ iconKeys NOTIFY stateChanged)
    Q_PROPERTY(QStringList colors READ colors CONSTANT)
    /** The save's check or refusal beside the form; empty when none. */
    Q_PROPERTY(QString saveError READ saveError NOTIFY stateChanged)
    Q_PROPERTY(bool hasSaveError READ hasSaveError NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)

public:
    explicit IncomeCategoryFormState(QObject* parent = nullptr);

    [[nodiscard]] QVariant folderValue() const { return m_folder ? QVariant::fromValue(*m_folder) : QVariant(); }
    void setFolderValue(const QVariant& value);
    void setFolder(std::optional<IncomeCategory> folder);
    [[nodiscard]] bool isNew() const { return !m_folder; }
    [[nodiscard]] const QString& name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] const QString& icon() const { return m_icon; }
    void setIcon(const QString& icon);
    [[nodiscard]] const QString& color() const { return m_color; }
    void setColor(const QString& color);
    [[nodiscard]] const QString& iconQuery() const { return m_query; }
    void setIconQuery(const QString& query);
    [[nodiscard]] QStringList iconKeys() const;
    [[nodiscard]] static QStringList colors();
    [[nodiscard]] QString saveError() const { return m_saveError.value_or(QString()); }
    [[nodiscard]] bool hasSaveError() const { return m_saveError.has_value(); }
    [[nodiscard]] bool saving() const { return m_saving; }
    /** Whether a swatch is the chosen colour (compared lower-cased). */
    Q_INVOKABLE bool isChosenColor(const QString& swatch) const { return m_color.toLower() == swatch; }

    Q_INVOKABLE void save();
    QCoro::Task<> saveTask();

Q_SIGNALS:
    void stateChanged();
    void saved();

private:
    std::optional<IncomeCategory> m_folder;
    QString m_name;
    QString m_icon = QStringLiteral("fa-solid fa-folder-open");
    QString m_color = QStringLiteral("#6366f1");
    QString m_query;
    std::optional<QString> m_saveError;
    bool m_saving = false;
};
