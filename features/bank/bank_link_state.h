#pragma once

#include "app/pages/page_state.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class BankRepository;
class OpenFileDialog;
struct ZvGlyph;

/** The largest file the link modal sends: larger ones are refused before any byte is read. */
inline constexpr qint64 kBankLinkMaxUploadBytes = 20 * 1024 * 1024;

/** The link target of a candidate group: "document", "credit", else "transaction". */
[[nodiscard]] QString bankLinkTargetType(const QString& group);
/** A document candidate whose remaining value is known and at most 0.009: it cannot take the line. */
[[nodiscard]] bool bankLinkSettled(const QString& group, const QJsonObject& candidate);
/** The icon of a candidate's icon name, by the first known part of the name it holds; a file otherwise. */
[[nodiscard]] ZvGlyph bankLinkIcon(const QString& iconName);

/** The opener's changed flag: set once a link or an upload succeeded while the modal was open. */
class BankLinkFlag : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the link modal's opener")

public:
    using QObject::QObject;
    bool value = false;
};

/**
 * The link modal of one bank line: the backend's candidates in three groups (documents, credits, offsetting lines),
 * narrowed by group (on the answer at hand), document type and search (both fetched again), linked one at a time per
 * candidate, and supporting files uploaded to the line. Only the newest fetch applies.
 */
class BankLinkState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qint64 lineId READ lineId WRITE setLineId NOTIFY inputsChanged)
    Q_PROPERTY(QString initialGroup READ initialGroup WRITE setInitialGroup NOTIFY inputsChanged)
    Q_PROPERTY(BankLinkFlag* flag READ flag WRITE setFlag NOTIFY inputsChanged)

    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY changed)
    Q_PROPERTY(int docType READ docType WRITE setDocType NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    /** Whether the document type pills show: groups "all" and "documents". */
    Q_PROPERTY(bool showsDocTypes READ showsDocTypes NOTIFY changed)
    /** Maps of key and label. */
    Q_PROPERTY(QVariantList groups READ groups NOTIFY languageChanged)
    /** Maps of value and label. */
    Q_PROPERTY(QVariantList docTypes READ docTypes NOTIFY languageChanged)
    /** Maps of key, title and items (maps of key, group, id, label, meta, total, remaining, match, settled, linking, bg, fg, icon). */
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    /** Maps of name and state ("running", "done", "failed"), in the order picked. */
    Q_PROPERTY(QVariantList uploads READ uploads NOTIFY uploadsChanged)

public:
    explicit BankLinkState(QObject* parent = nullptr);
    ~BankLinkState() override;

    [[nodiscard]] qint64 lineId() const { return m_lineId; }
    void setLineId(qint64 id);
    [[nodiscard]] QString initialGroup() const { return m_initialGroup; }
    void setInitialGroup(const QString& group);
    [[nodiscard]] BankLinkFlag* flag() const { return m_flag; }
    void setFlag(BankLinkFlag* flag);

    [[nodiscard]] QString group() const { return m_group; }
    void setGroup(const QString& group);
    [[nodiscard]] int docType() const { return m_docType; }
    void setDocType(int type);
    [[nodiscard]] QString search() const { return m_search; }
    void setSearch(const QString& text);
    [[nodiscard]] bool answered() const { return m_answer.has_value(); }
    [[nodiscard]] QString summary() const;
    [[nodiscard]] bool showsDocTypes() const { return m_group == u"all" || m_group == u"documents"; }
    [[nodiscard]] static QVariantList groups();
    [[nodiscard]] static QVariantList docTypes();
    [[nodiscard]] QVariantList sections() const;
    [[nodiscard]] QVariantList uploads() const;
    [[nodiscard]] bool changedFlag() const { return m_flag && m_flag->value; }
    /** The candidate's link runs (its action "link:<key>"). */
    [[nodiscard]] bool isLinking(const QString& key) const { return isActing(linkAction(key)); }
    [[nodiscard]] static QString linkAction(const QString& key);

    /** "Lier" on a candidate of a group. */
    Q_INVOKABLE void link(const QString& group, qint64 id);
    /** The drop zone: the file picker, then the uploads. */
    Q_INVOKABLE void pickFiles();

    QCoro::Task<> fetch();
    QCoro::Task<> linkTask(QString group, qint64 id);
    QCoro::Task<> uploadPaths(QStringList paths);

Q_SIGNALS:
    void inputsChanged();
    void changed();
    void uploadsChanged();
    /** The modal closes: after a complete link, or a while after a batch of uploads that all succeeded. */
    void closeRequested();

protected:
    /** The inputs the body gives are set by then: the first fetch, on the initial group. */
    void contextReady() override;

private:
    struct Upload {
        QString name;
        std::optional<bool> outcome;
    };
    [[nodiscard]] BankRepository* bank() const;
    QCoro::Task<> pickTask();
    QCoro::Task<bool> uploadOne(qsizetype index, QString path);
    void markChanged();

    qint64 m_lineId = 0;
    QString m_initialGroup = QStringLiteral("all");
    QPointer<BankLinkFlag> m_flag;
    QString m_group = QStringLiteral("all");
    int m_docType = 0;
    QString m_search;
    std::optional<QJsonObject> m_answer;
    QList<Upload> m_uploads;
};
