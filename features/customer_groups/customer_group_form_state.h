#pragma once

#include "app/pages/page_state.h"
#include "data/models/customer_group.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <optional>

/**
 * The state of the customer group form ("/customer-groups/create", "/customer-groups/<token>/edit"): the group's
 * properties with their unsaved mark, the save, and in edit mode the group (from CustomerGroupsCache, else fetched)
 * and its members with their filter, removal and the member search modal.
 */
class CustomerGroupFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant shopKey READ shopKey WRITE setShopKey NOTIFY shopKeyChanged)
    /** The group to edit; empty for a new group. Read when the page starts. */
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY tokenChanged)

    // The inputs.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY valuesChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY valuesChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY valuesChanged)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY valuesChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY valuesChanged)
    Q_PROPERTY(bool modified READ modified NOTIFY valuesChanged)
    Q_PROPERTY(QString title READ title NOTIFY valuesChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)

    Q_PROPERTY(bool isEdit READ isEdit NOTIFY tokenChanged)
    Q_PROPERTY(bool hasGroup READ hasGroup NOTIFY groupChanged)
    Q_PROPERTY(bool loadingGroup READ loadingGroup NOTIFY groupChanged)
    Q_PROPERTY(bool notFound READ notFound NOTIFY groupChanged)
    Q_PROPERTY(bool unavailable READ unavailable NOTIFY groupChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

    /** The filtered members (CustomerGroupMember rows, keyed by id). */
    Q_PROPERTY(ZvRowsModel* members READ memberModel CONSTANT)
    Q_PROPERTY(bool membersKnown READ membersKnown NOTIFY membersChanged)
    Q_PROPERTY(bool membersLoading READ membersLoading NOTIFY membersChanged)
    /** The member list is known and empty (before the filter). */
    Q_PROPERTY(bool noMembers READ noMembers NOTIFY membersChanged)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY membersChanged)
    Q_PROPERTY(bool showsMemberFilter READ showsMemberFilter NOTIFY membersChanged)
    Q_PROPERTY(QString memberFilter READ memberFilter WRITE setMemberFilter NOTIFY membersChanged)
    /** Ids of the members whose removal runs. */
    Q_PROPERTY(QVariantList removing READ removingList NOTIFY membersChanged)

public:
    explicit CustomerGroupFormState(QObject* parent = nullptr);

    [[nodiscard]] QVariant shopKey() const { return m_shopKey; }
    void setShopKey(const QVariant& key);
    [[nodiscard]] QString token() const { return m_token; }
    void setToken(const QString& token);

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& description);
    [[nodiscard]] QString color() const { return m_color; }
    void setColor(const QString& color);
    [[nodiscard]] QString icon() const { return m_icon; }
    void setIcon(const QString& icon);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] bool modified() const { return snapshot() != m_savedSnapshot; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString nameError() const { return m_nameError; }
    /** The values joined by "|": name, colour, icon, description, "true"/"false". */
    [[nodiscard]] QString snapshot() const;
    /** The save body (CustomerGroup::payload of the values). */
    [[nodiscard]] QJsonObject body() const;

    [[nodiscard]] bool isEdit() const { return !m_token.isEmpty(); }
    [[nodiscard]] bool hasGroup() const { return m_group.has_value(); }
    [[nodiscard]] const std::optional<CustomerGroup>& group() const { return m_group; }
    [[nodiscard]] bool loadingGroup() const { return m_loadingGroup; }
    [[nodiscard]] bool notFound() const { return m_notFound; }
    [[nodiscard]] bool unavailable() const { return m_unavailable; }
    /** The group is being saved, or saved and the page going back to the list. */
    [[nodiscard]] bool saving() const { return m_saved || isActing(QStringLiteral("save")); }

    [[nodiscard]] const std::optional<QList<CustomerGroupMember>>& memberList() const { return m_members; }
    [[nodiscard]] QList<CustomerGroupMember> filteredMembers() const;
    [[nodiscard]] ZvRowsModel* memberModel() const { return m_shownMembers; }
    [[nodiscard]] bool membersKnown() const { return m_members.has_value(); }
    [[nodiscard]] bool membersLoading() const { return m_membersLoading; }
    [[nodiscard]] bool noMembers() const { return m_members && m_members->isEmpty(); }
    [[nodiscard]] int memberCount() const { return int(m_memberCount); }
    [[nodiscard]] bool showsMemberFilter() const { return m_memberCount > 4; }
    [[nodiscard]] QString memberFilter() const { return m_memberFilter; }
    void setMemberFilter(const QString& filter);
    [[nodiscard]] QVariantList removingList() const;
    [[nodiscard]] bool isRemoving(qint64 id) const;

    Q_INVOKABLE void save();
    Q_INVOKABLE void pickIcon();
    Q_INVOKABLE void loadMembers();
    /** Reads the group again after a failed read (its error's "Réessayer"). */
    Q_INVOKABLE void retry();
    Q_INVOKABLE void addMembers();
    Q_INVOKABLE void removeMember(qint64 customerId);
    Q_INVOKABLE void backToList();
    /** Opens the web front end's customer-groups page (the unavailable banner's way out). */
    Q_INVOKABLE void openWeb() const;
    /** What the member modal reports after each attachment (the group's new count, when the answer had one). */
    void memberAdded(std::optional<qint64> count);

Q_SIGNALS:
    void shopKeyChanged();
    void tokenChanged();
    void valuesChanged();
    void nameErrorChanged();
    void groupChanged();
    void savingChanged();
    void membersChanged();
    /** The group lookup ended (found, missing or failed); not sent after a 401. */
    void groupLoaded();
    void membersLoaded();
    /** A save ended: true when the backend took it. */
    void saveFinished(bool saved);
    void removeFinished(qint64 customerId, bool removed);

protected:
    /** Looks the group up (edit mode; once), with the shop and token the page gave. */
    void contextReady() override;

private:
    QCoro::Task<> doLoadGroup();
    QCoro::Task<> doLoadMembers();
    /** The filtered members and their loading flag into the model. */
    void refreshMembers();
    QCoro::Task<> doSave();
    QCoro::Task<> doPickIcon();
    QCoro::Task<> doAddMembers();
    QCoro::Task<> doRemoveMember(qint64 customerId);
    void apply(const CustomerGroup& group);
    void setNameError(const QString& error);
    /** A failed action: the unavailable warning, else the report with the fallback. */

    QVariant m_shopKey;
    QString m_token;

    QString m_name;
    QString m_description;
    QString m_color = QStringLiteral("#6366f1");
    QString m_icon = QStringLiteral("fa-solid fa-users");
    bool m_active = true;
    QString m_savedSnapshot;
    QString m_nameError;

    std::optional<CustomerGroup> m_group;
    bool m_loadingGroup = false;
    bool m_notFound = false;
    bool m_unavailable = false;
    bool m_saved = false;

    std::optional<QList<CustomerGroupMember>> m_members;
    ZvRowsModel* m_shownMembers = ZvRowsModel::forGadget<CustomerGroupMember>("id", this);
    bool m_membersLoading = false;
    qint64 m_memberCount = 0;
    QString m_memberFilter;
};
