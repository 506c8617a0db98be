#pragma once

#include "data/models/community_content.h"
#include "data/models/community_member.h"
#include "ui/components/buttons/zv_glyph.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

class PageContext;

/** A pair of colours for a pill or a badge: background and foreground, already fitted to the theme. */
struct CommunityTone {
    Q_GADGET
    QML_VALUE_TYPE(communityTone)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor foreground MEMBER foreground)

public:
    QColor background;
    QColor foreground;
    friend bool operator==(const CommunityTone&, const CommunityTone&) = default;
};

/** The light pair as it is; in the dark theme the foreground at 16 % opacity behind, the foreground blended 35 % towards white. */
[[nodiscard]] CommunityTone communityTone(bool dark, QColor background, QColor foreground);
/** The colour moved `factor` (0..1) of the way towards white. */
[[nodiscard]] QColor communityTowardsWhite(const QColor& colour, double factor);

/** A forum category's icon box from its light background and icon colours: as they are; in the dark theme the icon at 18 % behind, the icon blended 30 %
 * towards white. */
[[nodiscard]] CommunityTone communityCategoryTone(bool dark, QColor background, QColor icon);
[[nodiscard]] CommunityTone eventStatusTone(bool dark, const QString& status);
[[nodiscard]] CommunityTone featureStatusTone(bool dark, const QString& status);
[[nodiscard]] CommunityTone feedTypeTone(bool dark, const QString& type);
[[nodiscard]] QString eventStatusLabel(const QString& status);
/**
 * The status an event is shown with: "upcoming", "ongoing", "completed" and "cancelled" as the backend gives them; any
 * other ("past", none) is upcoming only while the event's start is ahead of `now`, else completed.
 */
[[nodiscard]] QString eventShownStatus(const QString& status, const std::optional<QDateTime>& startsAt, const QDateTime& now);
[[nodiscard]] QString eventTypeLabel(const QString& type);
[[nodiscard]] QString featureStatusLabel(const QString& status);
/** A feature request's category: the backend's keys ("invoicing"…) named, a category typed by a member as typed (translated when the tables hold it). */
[[nodiscard]] QString featureCategoryLabel(const QString& category);
[[nodiscard]] QString feedTypeLabel(const QString& type);
[[nodiscard]] QString pollTypeLabel(const QString& type);

// Dates in local time, in the interface language's locale (the default locale).
[[nodiscard]] QString communityDate(const std::optional<QDateTime>& date);
[[nodiscard]] QString communityTime(const std::optional<QDateTime>& date);
/** "dd MMM yyyy, HH:mm"; "-" without a date. */
[[nodiscard]] QString communityDateTime(const std::optional<QDateTime>& date);
[[nodiscard]] QString communityMonthYear(const std::optional<QDateTime>& date);
/** The integer with the locale's grouping. */
[[nodiscard]] QString communityNumber(qint64 value);

/** Stored HTML as plain text: line breaks for br, blocks and list items, tags dropped, the common entities decoded once. */
[[nodiscard]] QString communityHtmlToText(const QString& html);
/** A colour sent as text ("#abc", " A1B2C3 "): opaque, or none when it does not read as three or six hexadecimal digits. */
[[nodiscard]] std::optional<QColor> communityHex(const std::optional<QString>& text);

/** The glyph of a badge: by its slug, else by its icon name, else the award. */
[[nodiscard]] ZvGlyph communityBadgeIcon(const QString& slug, const std::optional<QString>& iconName);
/** The glyph of a forum category: by its slug, else by its icon name, else an open or closed folder. */
[[nodiscard]] ZvGlyph communityCategoryIcon(const QString& slug, const std::optional<QString>& iconName, bool open);
/** The glyph of a level: by its number (1 to 8), else by the backend's icon name, else the star. */
[[nodiscard]] ZvGlyph communityLevelIcon(qint64 level, const std::optional<QString>& iconName);

/** The "Aucun résultat trouvé." failure (404) of a route identifier that names nothing. */
[[nodiscard]] std::exception_ptr communityNotFound();

/** The text of a post, topic or description: the HTML as plain text when there is HTML, else the plain text. */
[[nodiscard]] QString communityRichText(const std::optional<QString>& html, const std::optional<QString>& plain);

/** The texts and fill of a member's XP bar. */
struct CommunityXpBarText {
    double fraction = 0.0; // 0..1
    QString left;
    QString right; // empty: nothing on the right
};
[[nodiscard]] CommunityXpBarText communityXpBar(const CommunityMember& member, const CommunityProgress& progress, bool showPercent);

/**
 * Ends the session when the failure is a 401 (through the context's report, which expires it): true for every 401,
 * also when the context is gone. Any other failure gives false and shows nothing.
 */
bool communityHandleAuth(PageContext* context, std::exception_ptr failure);

/** The membership status through the context's cache, or none when it cannot be read (or the context has gone). */
QCoro::Task<std::optional<CommunityStatus>> communityStatusOrNone(QPointer<PageContext> context);

/** The message of a community failure the backend gave no message for: "Une erreur est survenue. Réessayez." */
[[nodiscard]] QString communityFailureText();

/** Shows "<label> : Disponible uniquement sur la version web" as an info toast. */
void communityWebOnlyToast(PageContext* context, const QString& label);
/** The web front end's address of an application path. */
[[nodiscard]] QString communityWebUrl(const QString& path);

/**
 * The community's membership status, shared by every community page of one page context (it lives as long as
 * the context): the last status read, and the request in flight that callers without refresh share. Cleared when the
 * signed-in user changes; a status request started before the cache was cleared, a join stored or a newer
 * request started does not write it.
 */
class CommunityMembership : public QObject {
    Q_OBJECT

public:
    /** The membership of the context, made on first use as the context's child. */
    [[nodiscard]] static CommunityMembership& of(PageContext& context);

    /** The cached status, or the request in flight, or a new request; with refresh always a new request. Throws its failure. */
    QCoro::Task<CommunityStatus> load(bool refresh = false);
    [[nodiscard]] const std::optional<CommunityStatus>& cached() const { return m_cached; }
    /** Stores the status of a member who has just joined: enabled, member, that member. */
    void storeJoined(const CommunityMember& member);
    /** Joins the community: the joined member, kept as the cached status (also when the page that asked has gone). Throws its failure. */
    QCoro::Task<CommunityMember> join();
    /** Forgets the cached status (the signed-in user changed). */
    void clear();

private:
    struct Flight {
        quint64 id = 0;
        quint64 epoch = 0;
        bool done = false;
        std::optional<CommunityStatus> status;
        std::exception_ptr failure;
        // The callers suspended until this request ends, each resumed once when it does.
        std::vector<std::coroutine_handle<>> waiters;
    };
    struct FlightEnd;

    explicit CommunityMembership(PageContext& context);
    std::shared_ptr<Flight> startFlight();
    QCoro::Task<> runFlight(std::shared_ptr<Flight> flight);
    void onSessionChanged();

    PageContext& m_context;
    std::optional<CommunityStatus> m_cached;
    std::shared_ptr<Flight> m_inFlight;
    quint64 m_lastFlightId = 0;
    quint64 m_epoch = 0;
    QString m_userKey;
};
