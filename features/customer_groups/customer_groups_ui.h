#pragma once

#include "data/models/customer_group.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>

class PageContext;

/**
 * The process-wide cache of customer groups by token, filled by every list load and read by the group form so that it
 * opens without a request. It belongs to one shop: `useShop` with another shop's key empties it, so that a group of
 * one shop never shows in another.
 */
class CustomerGroupsCache {
public:
    CustomerGroupsCache() = delete;

    /** Stores each group under its token; groups with an empty token are skipped. */
    static void putAll(const QList<CustomerGroup>& groups);
    [[nodiscard]] static std::optional<CustomerGroup> get(const QString& token);
    static void remove(const QString& token);
    /** The shop the callers work for; a key other than the last one given empties the cache. */
    static void useShop(const QVariant& shopKey);
    static void clear();
    [[nodiscard]] static int size();
};

/** The display colour of a group's colour text ("#abc", "6366F1", "80ff0000"); opaque indigo #6366F1 when unreadable. */
[[nodiscard]] QColor customerGroupColor(const QString& text);
/** Whether the error says the backend has no customer-group endpoint (404 or 405 without a code). */
[[nodiscard]] bool customerGroupsUnavailable(const std::exception_ptr& error);
/**
 * The warning of a failed customer-group action on a backend without the endpoints: the toast "Action indisponible :
 * …" through the context, and true. Any other failure shows nothing and gives false (the state reports it).
 */
bool customerGroupsWarnUnavailable(const std::exception_ptr& error, PageContext* context);
/**
 * What a failed customer-group action shows once reported quietly (an act with Report::Quiet): the warning above on a
 * backend without the endpoints, else the reported message as an error toast; nothing for a 401 (no message).
 */
void customerGroupsShowFailure(PageContext* context, const std::optional<QString>& message, const std::exception_ptr& error);
/** A description as the list shows it: trimmed, "-" when empty, cut after 50 characters with "...". */
[[nodiscard]] QString customerGroupDescriptionCell(const std::optional<QString>& description);
/** A member's secondary line: company, e-mail and (withCode) code, the present non-blank ones joined by " · ". */
[[nodiscard]] QString customerGroupMemberMeta(const CustomerGroupMember& member, bool withCode = true);
/** A member's avatar initials: the first two characters of the trimmed name ("C" when blank), upper case. */
[[nodiscard]] QString customerGroupMemberInitials(const QString& name);

/** One colour of the group palette. */
struct CustomerGroupSwatch {
    Q_GADGET
    Q_PROPERTY(QString hex MEMBER hex)
    Q_PROPERTY(QString name MEMBER name)

public:
    QString hex;
    QString name;
};
/** The twelve colours a group may take, in the palette's order (names are French source texts). */
[[nodiscard]] const QList<CustomerGroupSwatch>& customerGroupColors();

/** The customer-group helpers as the views call them. */
class CustomerGroupsUi : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The palette: list of { hex, name }. */
    Q_PROPERTY(QVariantList palette READ palette CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] QVariantList palette() const;
    Q_INVOKABLE static QColor color(const QString& text) { return customerGroupColor(text); }
    /** The glyph of an icon class text (the users icon when unknown). */
    Q_INVOKABLE static QVariant icon(const QString& iconClass);
    Q_INVOKABLE static QString descriptionCell(const QVariant& description);
    /** The meta line of a CustomerGroupMember value. */
    Q_INVOKABLE static QString memberMeta(const QVariant& member, bool withCode = true);
    Q_INVOKABLE static QString memberInitials(const QString& name) { return customerGroupMemberInitials(name); }
    /** A member's avatar path as an address of the web front end; empty when none. */
    Q_INVOKABLE static QString avatarUrl(const QVariant& path);
    /** Whether two colour texts are the same colour text, case ignored. */
    Q_INVOKABLE static bool sameColor(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
    /** The web front end's customer-groups page. */
    [[nodiscard]] static QString webPage();
};
