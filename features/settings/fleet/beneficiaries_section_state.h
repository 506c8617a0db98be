#pragma once

#include "app/pages/page_state.h"
#include "data/models/beneficiary.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class OpsDebouncer;
class Repositories;
struct BeneficiariesSyncLane;

/** One beneficiary of the list as the section edits it. */
struct BeneficiaryRow {
    qint64 userId = 0;
    QString name;
    QString email;
    std::optional<QString> avatarUrl;
    double percentage = 0.0;
    bool founder = false;

    [[nodiscard]] static BeneficiaryRow fromRecord(const Beneficiary& record);
    [[nodiscard]] static BeneficiaryRow fromContact(const AccountantContact& contact);
};

/**
 * The beneficial owners of the business with their shares: each change sends the whole list (a typed share 800 ms
 * after the last keystroke). Sends go out one at a time: a change made while one is under way is sent, with the rows
 * as they are then, once its answer is in, so an older list never lands last. A share still waiting for its delay is
 * sent when the section goes.
 */
class BeneficiariesSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The owners, by userId: maps of userId, name, email, avatar, percentage, percentText, founder. */
    Q_PROPERTY(ZvRowsModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
    Q_PROPERTY(bool syncing READ syncing NOTIFY changed)
    Q_PROPERTY(double total READ total NOTIFY changed)
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)

public:
    static constexpr int kSyncDelayMs = 800;

    explicit BeneficiariesSectionState(QObject* parent = nullptr);
    ~BeneficiariesSectionState() override;

    // ---- rules of the list ----
    /** The sum of the shares, counted in millionths so that decimal shares add up as written. */
    [[nodiscard]] static double totalOf(const QList<BeneficiaryRow>& rows);
    [[nodiscard]] static bool isComplete(double total);
    /** The share an added person gets: what is still unassigned, 0 once the rows reach or pass 100. */
    [[nodiscard]] static double addedShare(const QList<BeneficiaryRow>& rows);
    /** A typed share: "," read as ".", accepted from 0 to 100; none otherwise. */
    [[nodiscard]] static std::optional<double> parsePercent(const QString& text);
    /** A share for its field: whole numbers as integers, others with two decimals and a ".". */
    Q_INVOKABLE [[nodiscard]] static QString formatPercent(double value);
    /** The body of the sync: {"beneficiaries": [{user_id, percentage, is_founder}…]}. */
    [[nodiscard]] static QJsonArray payloadOf(const QList<BeneficiaryRow>& rows);
    /** Whether an address is a picture of the outside initials generator (the client draws its own initials). */
    [[nodiscard]] static bool isGeneratedAvatar(const QString& address);
    /** The address of a row's picture: the signed-in user's own, else the row's, else none (initials). */
    [[nodiscard]] static std::optional<QString> avatarFor(
        qint64 userId, const std::optional<QString>& rowAvatar, std::optional<qint64> ownId, const std::optional<QString>& ownAvatar);

    [[nodiscard]] const QList<BeneficiaryRow>& rowsData() const { return m_rows; }
    [[nodiscard]] ZvRowsModel* rowModel() const { return m_rowModel; }
    [[nodiscard]] const QVariantList& rowList() const { return m_rowModel->values(); }
    [[nodiscard]] int rowCount() const { return int(m_rows.size()); }
    [[nodiscard]] bool syncing() const { return m_inFlight; }
    [[nodiscard]] double total() const { return totalOf(m_rows); }
    [[nodiscard]] bool complete() const { return isComplete(total()); }
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] bool syncPending() const;

    /** Chooses the person to add (tests give theirs): the user ids to leave out give the chosen contact. */
    using Picker = std::function<QCoro::Task<std::optional<AccountantContact>>(QSet<qint64>)>;
    void setPicker(Picker picker) { m_picker = std::move(picker); }

    Q_INVOKABLE void load();
    QCoro::Task<> loadTask();
    Q_INVOKABLE void add();
    QCoro::Task<> addTask();
    /** Appends a row for the contact with the unassigned share and sends the list at once. */
    void addContact(const AccountantContact& contact);
    Q_INVOKABLE void toggleFounder(int index);
    Q_INVOKABLE void removeRow(int index);
    /** A change of a row's share field; true when the text was taken (a send follows after the delay). */
    Q_INVOKABLE bool editPercent(int index, const QString& text);
    /** Sends the list at once, or after the delay of the last non-immediate call. */
    Q_INVOKABLE void sync(bool immediate = false);

Q_SIGNALS:
    void changed();
    void loaded();
    /** A send ended and no other waits behind it. */
    void syncIdle();

protected:
    void contextReady() override;

private:
    QCoro::Task<> runSync();
    QCoro::Task<> debounced();
    /** The rows into the model (which keeps the rows that did not change, so a typed share keeps its field). */
    void refreshRows();

    QList<BeneficiaryRow> m_rows;
    bool m_inFlight = false;
    OpsDebouncer* m_debouncer;
    std::shared_ptr<BeneficiariesSyncLane> m_lane;
    Picker m_picker;
    ZvRowsModel* const m_rowModel;
};

/**
 * The add dialog's list: the business's users (the search endpoint, else all users filtered here) without the
 * current beneficiaries, searched with an empty query as soon as the context is there. Only the answer of the latest
 * search lands.
 */
class BeneficiaryUserSearchState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the beneficiaries section.")
    Q_PROPERTY(QVariantList results READ resultList NOTIFY changed)

public:
    BeneficiaryUserSearchState(PageContext* context, QSet<qint64> excluded, QObject* parent = nullptr);

    /** The contacts matching a query (lower-cased, in the display name or the e-mail); all for an empty one. */
    [[nodiscard]] static QList<AccountantContact> matching(const QList<AccountantContact>& contacts, const QString& query);

    [[nodiscard]] const QList<AccountantContact>& results() const { return m_results; }
    [[nodiscard]] QVariantList resultList() const;

    Q_INVOKABLE void search(const QString& query);
    QCoro::Task<> searchTask(QString query);
    /** Closes the dialog with the result at that index. */
    Q_INVOKABLE void choose(int index);

Q_SIGNALS:
    void changed();
    /** The latest search's results landed. */
    void searched();
    /** Some search's first answer arrived, the latest's or an older one that is then dropped. */
    void answered();
    void closeRequested(const QVariant& result);

protected:
    /** The dialog's first search: every user not yet a beneficiary. */
    void contextReady() override { search(QString()); }

private:
    QSet<qint64> m_excluded;
    QList<AccountantContact> m_results;
};

/** Opens the add dialog through the context (none without one); the chosen contact, none when dismissed. */
QCoro::Task<std::optional<AccountantContact>> showBeneficiaryPicker(QPointer<PageContext> context, QSet<qint64> excluded);
