/*
 * Holds the community's shared presentation rules and the membership status that pages have in
 * common. The free functions map backend keys to tones, labels and glyphs, format dates and
 * numbers, and reduce HTML to plain text, with a fallback for unknown or missing input.
 * CommunityMembership lives as a child of a PageContext and caches the status of its current user.
 * Concurrent load() calls share one request, called a flight, whose result is handed to each
 * waiting caller. An epoch, raised by a change of user and by a join, keeps answers to older
 * requests out of the cache.
 */
#include "community_membership.h"

#include "app/pages/page_context.h"
#include "app/shell/shell_links.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The constants below describe the light theme only; in the dark theme communityTone derives both
// colours from the foreground and ignores the background.
CommunityTone communitySharedPair(bool dark, QRgb background, QRgb foreground)
{
    return communityTone(dark, QColor::fromRgba(background), QColor::fromRgba(foreground));
}

// Values are 0xAARRGGBB. The leading FF is needed because QColor::fromRgba reads the alpha from
// the number, and 00 would be fully transparent.
constexpr QRgb kCommunityGreyBg = 0xFFF3F4F6, kCommunityGreyFg = 0xFF4B5563;
constexpr QRgb kCommunityBlueBg = 0xFFEFF6FF, kCommunityBlueFg = 0xFF1D4ED8;
constexpr QRgb kCommunityGreenBg = 0xFFECFDF5, kCommunityGreenFg = 0xFF047857;
constexpr QRgb kCommunityRedBg = 0xFFFEF2F2, kCommunityRedFg = 0xFFDC2626;
constexpr QRgb kCommunityAmberBg = 0xFFFFFBEB, kCommunityAmberFg = 0xFFB45309;
constexpr QRgb kCommunityIndigoBg = 0xFFEEF2FF, kCommunityIndigoFg = 0xFF4338CA;

// Returns nothing for a missing or invalid date so that each caller picks its own placeholder. The
// conversion to local time comes before formatting and can change the day: 31 December 23:30 UTC
// reads 01/01 in a UTC+1 zone.
std::optional<QString> communitySharedDateText(const std::optional<QDateTime>& date, const QString& pattern)
{
    if (!date || !date->isValid())
        return std::nullopt;
    return QLocale(zvIntlLocale()).toString(date->toLocalTime(), pattern);
}

// ---- HTML to text ----

bool communityHtmlIsSpace(QChar c)
{
    // A no-break space is not in this set, so it does not separate a tag name from what follows.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

/** Whether the tag body (between "<" and ">") is a br: "br", spaces, an optional "/", any case. */
bool communityHtmlIsBreak(QStringView body)
{
    if (body.size() < 2 || body.left(2).compare(u"br", Qt::CaseInsensitive) != 0)
        return false;
    qsizetype i = 2;
    while (i < body.size() && communityHtmlIsSpace(body[i]))
        ++i;
    if (i < body.size() && body[i] == u'/')
        ++i;
    // The whole body must be used up, so "BR /" matches while "break" stops at its "e" and does
    // not.
    return i == body.size();
}

bool communityHtmlIsBlockEnd(QStringView body)
{
    if (!body.startsWith(u'/'))
        return false;
    // The name is compared whole, so "/param" is not mistaken for "/p".
    const QStringView name = body.mid(1);
    static const QStringView blocks[] = { u"p", u"div", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"blockquote", u"pre", u"ul", u"ol" };
    for (QStringView block : blocks) {
        if (name.compare(block, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool communityHtmlIsItemStart(QStringView body)
{
    if (body.size() < 2 || body.left(2).compare(u"li", Qt::CaseInsensitive) != 0)
        return false;
    // The character after the name decides: "li class=x" is a list item, "link" is not.
    return body.size() == 2 || communityHtmlIsSpace(body[2]);
}

// The tags the text keeps a trace of (breaks, block ends, list items) become their line breaks and bullets; every
// other tag is then dropped. One pass each, remembering where the next ">" is, so that a text full of "<" without
// any ">" costs no more than its length.
QString communityHtmlMarkTags(const QString& html)
{
    QString out;
    out.reserve(html.size());
    qsizetype nextClose = -2; // not searched yet; -1: no ">" after this point
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        if (c != u'<') {
            out.append(c);
            ++i;
            continue;
        }
        // A new search is made only when the last ">" found lies behind the current position. Once
        // the result is -1 it stays so, because no later position can have a ">" either.
        if (nextClose != -1 && nextClose < i)
            nextClose = html.indexOf(u'>', i);
        if (nextClose == -1) {
            out.append(QStringView(html).mid(i));
            break;
        }
        // The view covers what lies between the brackets: for "<br>" at position 5, nextClose is 8
        // and the body is the two characters from 6.
        const QStringView body = QStringView(html).mid(i + 1, nextClose - i - 1);
        if (communityHtmlIsBreak(body)) {
            out.append(u'\n');
        } else if (communityHtmlIsBlockEnd(body)) {
            out.append(u"\n\n"_s);
        } else if (communityHtmlIsItemStart(body)) {
            out.append(u"• "_s);
        } else if (body.compare(u"/li", Qt::CaseInsensitive) == 0) {
            out.append(u'\n');
        } else {
            // Only the "<" is copied and the scan goes on right behind it, so a tag after a stray
            // "<" is still seen. "a < b<br>c" becomes "a < b", a line break and "c".
            out.append(c);
            ++i;
            continue;
        }
        i = nextClose + 1;
    }
    return out;
}

// Removes each stretch from a "<" to the next ">". It must run after communityHtmlMarkTags, since
// the breaks and list items would otherwise vanish without a trace.
QString communityHtmlDropTags(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'<', i);
        if (open == -1) {
            out.append(QStringView(text).mid(i));
            break;
        }
        const qsizetype close = text.indexOf(u'>', open + 1);
        if (close == -1) {
            // A "<" without a closing ">" is ordinary text, as in "a < b", and is kept with all
            // that follows.
            out.append(QStringView(text).mid(i));
            break;
        }
        out.append(QStringView(text).mid(i, open - i));
        i = close + 1;
    }
    return out;
}

// Keeps at most two line breaks in a row, which is one blank line. Any other character, even a
// space, starts the count again.
QString communityHtmlCollapseBreaks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    int run = 0;
    for (const QChar c : text) {
        if (c == u'\n') {
            if (++run > 2)
                continue;
        } else {
            run = 0;
        }
        out.append(c);
    }
    return out;
}

// ---- icons ----

ZvGlyph communitySolid(char32_t codepoint)
{
    return ZvGlyph::fa(ZvGlyph::FaSolid, codepoint);
}

ZvGlyph communityRegular(char32_t codepoint)
{
    return ZvGlyph::fa(ZvGlyph::FaRegular, codepoint);
}

// Built on the first call and kept for the program's life, so the returned reference and iterators
// into it stay valid. The keys are badge slugs.
const QHash<QString, ZvGlyph>& communityBadgeTable()
{
    static const QHash<QString, ZvGlyph> table {
        { u"first-step"_s, communitySolid(0xF54B) },
        { u"chatterbox"_s, communityRegular(0xF086) },
        { u"innovator"_s, communityRegular(0xF0EB) },
        { u"citizen"_s, communitySolid(0xF66F) },
        { u"social"_s, communitySolid(0xF0C0) },
        { u"popular"_s, communityRegular(0xF004) },
        { u"problem-solver"_s, communitySolid(0xF560) },
        { u"shop-ambassador"_s, communitySolid(0xF54E) },
        { u"veteran"_s, communitySolid(0xF5A2) },
        { u"prolific-author"_s, communitySolid(0xF56B) },
    };
    return table;
}

const QHash<QString, ZvGlyph>& communityCategoryTable()
{
    static const QHash<QString, ZvGlyph> table {
        { u"annonces"_s, communitySolid(0xF0A1) },
        { u"discussions-generales"_s, communityRegular(0xF086) },
        { u"aide-support"_s, communityRegular(0xF059) },
        { u"astuces-tutoriels"_s, communitySolid(0xF518) },
        { u"showcase"_s, communityRegular(0xF302) },
        { u"feedback-suggestions"_s, communityRegular(0xF4AD) },
        { u"aide-facturation"_s, communityRegular(0xF15C) },
        { u"aide-comptabilite"_s, communitySolid(0xF1EC) },
        { u"aide-technique"_s, communitySolid(0xF188) },
    };
    return table;
}

// Translates the icon names the backend sends into Font Awesome glyphs. It is consulted after the
// slug and level rules, so an entry here does not override those.
const QHash<QString, ZvGlyph>& communityIconNameTable()
{
    static const QHash<QString, ZvGlyph> table {
        { u"leaf"_s, communitySolid(0xF06C) },
        { u"star.fill"_s, communityRegular(0xF005) },
        { u"crown.fill"_s, communitySolid(0xF521) },
        { u"trophy.fill"_s, communitySolid(0xF091) },
        { u"flame.fill"_s, communitySolid(0xF06D) },
        { u"diamond"_s, communityRegular(0xF3A5) },
        { u"figure.walk"_s, communitySolid(0xF54B) },
        { u"bubble.left.and.bubble.right"_s, communityRegular(0xF086) },
        { u"lightbulb"_s, communityRegular(0xF0EB) },
        { u"building.columns"_s, communitySolid(0xF66F) },
        { u"person.3"_s, communitySolid(0xF0C0) },
        { u"heart.fill"_s, communityRegular(0xF004) },
        { u"checkmark.seal.fill"_s, communitySolid(0xF560) },
        { u"storefront"_s, communitySolid(0xF54E) },
        { u"medal"_s, communitySolid(0xF5A2) },
        { u"pencil"_s, communitySolid(0xF56B) },
        { u"megaphone"_s, communitySolid(0xF0A1) },
        { u"book"_s, communitySolid(0xF518) },
        { u"ellipsis.message"_s, communityRegular(0xF4AD) },
        { u"doc.text"_s, communityRegular(0xF15C) },
        { u"ladybug"_s, communitySolid(0xF188) },
        { u"paperplane.fill"_s, communitySolid(0xF135) },
        { u"shield.fill"_s, communitySolid(0xF132) },
        { u"chevron.left.forwardslash.chevron.right"_s, communitySolid(0xF121) },
        { u"graduationcap"_s, communitySolid(0xF19D) },
        { u"hand.raised"_s, communityRegular(0xF2B5) },
        { u"person.3.fill"_s, communitySolid(0xE533) },
    };
    return table;
}

// Nothing is returned for both a missing and an unknown name, which leaves the default glyph to
// the caller.
std::optional<ZvGlyph> communityByIconName(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    const auto& table = communityIconNameTable();
    if (const auto found = table.constFind(*name); found != table.cend())
        return *found;
    return std::nullopt;
}

} // namespace

// The light theme returns the pair unchanged. The dark theme drops the background and uses the
// foreground twice: at 16 % opacity behind, and lightened in front so that it stays readable on a
// dark surface.
CommunityTone communityTone(bool dark, QColor background, QColor foreground)
{
    if (!dark)
        return { background, foreground };
    QColor faint = foreground;
    faint.setAlphaF(0.16f);
    return { faint, communityTowardsWhite(foreground, 0.35) };
}

QColor communityTowardsWhite(const QColor& colour, double factor)
{
    const auto mix = [factor](int channel) { return int(std::lround(channel + (255 - channel) * factor)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()), colour.alpha());
}

// Same scheme as communityTone with its own strengths: 18 % opacity behind and a 30 % blend in
// front, so a channel of 55 becomes 115.
CommunityTone communityCategoryTone(bool dark, QColor background, QColor icon)
{
    if (!dark)
        return { background, icon };
    QColor faint = icon;
    faint.setAlphaF(0.18f);
    return { faint, communityTowardsWhite(icon, 0.30) };
}

CommunityTone eventStatusTone(bool dark, const QString& status)
{
    if (status == "ongoing"_L1)
        return communitySharedPair(dark, kCommunityGreenBg, kCommunityGreenFg);
    if (status == "completed"_L1)
        return communitySharedPair(dark, kCommunityGreyBg, kCommunityGreyFg);
    if (status == "cancelled"_L1)
        return communitySharedPair(dark, kCommunityRedBg, kCommunityRedFg);
    // Reached by "upcoming" and by any status not known here. eventStatusLabel falls back the same
    // way, which keeps colour and label in step.
    return communitySharedPair(dark, kCommunityBlueBg, kCommunityBlueFg);
}

CommunityTone featureStatusTone(bool dark, const QString& status)
{
    if (status == "under_review"_L1)
        return communitySharedPair(dark, kCommunityBlueBg, kCommunityBlueFg);
    if (status == "planned"_L1)
        return communitySharedPair(dark, kCommunityIndigoBg, kCommunityIndigoFg);
    if (status == "in_progress"_L1)
        return communitySharedPair(dark, kCommunityAmberBg, kCommunityAmberFg);
    if (status == "completed"_L1)
        return communitySharedPair(dark, kCommunityGreenBg, kCommunityGreenFg);
    if (status == "declined"_L1)
        return communitySharedPair(dark, kCommunityRedBg, kCommunityRedFg);
    // "pending" has no branch of its own and shares the grey with unknown statuses.
    return communitySharedPair(dark, kCommunityGreyBg, kCommunityGreyFg);
}

CommunityTone feedTypeTone(bool dark, const QString& type)
{
    if (type == "announcement"_L1)
        return communitySharedPair(dark, kCommunityBlueBg, kCommunityBlueFg);
    if (type == "milestone"_L1)
        return communitySharedPair(dark, kCommunityAmberBg, kCommunityAmberFg);
    // The default also covers "showcase", which has its own label in feedTypeLabel but no colour
    // of its own.
    return communitySharedPair(dark, kCommunityGreenBg, kCommunityGreenFg);
}

QString eventStatusLabel(const QString& status)
{
    if (status == "ongoing"_L1)
        return zvTr(u"En cours"_s);
    if (status == "completed"_L1)
        return zvTr(u"Terminé"_s);
    if (status == "cancelled"_L1)
        return zvTr(u"Annulé"_s);
    return zvTr(u"À venir"_s);
}

// Returns one of the four known statuses whatever the input. A known status is trusted even if the
// dates disagree with it. For any other, a start later than now means upcoming; a start equal to
// now, an earlier one or none at all means completed.
QString eventShownStatus(const QString& status, const std::optional<QDateTime>& startsAt, const QDateTime& now)
{
    if (status == "upcoming"_L1 || status == "ongoing"_L1 || status == "completed"_L1 || status == "cancelled"_L1)
        return status;
    return startsAt && startsAt->isValid() && *startsAt > now ? u"upcoming"_s : u"completed"_s;
}

QString eventTypeLabel(const QString& type)
{
    if (type == "meetup"_L1)
        return zvTr(u"Rencontre"_s);
    if (type == "salon"_L1)
        return zvTr(u"Salon"_s);
    if (type == "webinar"_L1)
        return zvTr(u"Webinaire"_s);
    if (type == "workshop"_L1)
        return zvTr(u"Atelier"_s);
    if (type == "conference"_L1)
        return zvTr(u"Conférence"_s);
    return zvTr(u"Autre"_s);
}

QString featureStatusLabel(const QString& status)
{
    if (status == "pending"_L1)
        return zvTr(u"En attente"_s);
    if (status == "under_review"_L1)
        return zvTr(u"En cours d'examen"_s);
    if (status == "planned"_L1)
        return zvTr(u"Planifié"_s);
    if (status == "in_progress"_L1)
        return zvTr(u"En cours"_s);
    if (status == "completed"_L1)
        return zvTr(u"Terminé"_s);
    if (status == "declined"_L1)
        return zvTr(u"Refusé"_s);
    // An unknown status is shown as its raw key, unlike the event labels, which fall back to a
    // fixed text.
    return status;
}

QString featureCategoryLabel(const QString& category)
{
    // Built on each call, not static, because the texts are already translated when they are
    // stored; a static table would keep those of the first call.
    const QHash<QString, QString> labels {
        { u"invoicing"_s, zvTr(u"Facturation"_s) },
        { u"banking"_s, zvTr(u"Banque"_s) },
        { u"export"_s, zvTr(u"Export"_s) },
        { u"reports"_s, zvTr(u"Rapports"_s) },
        { u"accounting"_s, zvTr(u"Comptabilité"_s) },
        { u"integrations"_s, zvTr(u"Intégrations"_s) },
        { u"mobile"_s, zvTr(u"Mobile"_s) },
        { u"stock"_s, zvTr(u"Stock"_s) },
        { u"vat"_s, zvTr(u"TVA"_s) },
        { u"other"_s, zvTr(u"Autre"_s) },
    };
    const auto found = labels.constFind(category);
    // A category outside the table is not shown as "Autre"; its own text is passed to zvTrSent.
    return found != labels.constEnd() ? *found : zvTrSent(category, QString());
}

QString feedTypeLabel(const QString& type)
{
    if (type == "announcement"_L1)
        return zvTr(u"Annonce"_s);
    if (type == "milestone"_L1)
        return zvTr(u"Milestone"_s);
    if (type == "showcase"_L1)
        return zvTr(u"Showcase"_s);
    return zvTr(u"Publication"_s);
}

QString pollTypeLabel(const QString& type)
{
    if (type == "multiple_choice"_L1)
        return zvTr(u"Choix multiple"_s);
    if (type == "rating"_L1)
        return zvTr(u"Notation"_s);
    // Single choice is the fallback, so a new poll type would carry this label until it gets a
    // branch.
    return zvTr(u"Choix unique"_s);
}

QString communityDate(const std::optional<QDateTime>& date)
{
    return communitySharedDateText(date, u"dd/MM/yyyy"_s).value_or(QString());
}

QString communityTime(const std::optional<QDateTime>& date)
{
    return communitySharedDateText(date, u"HH:mm"_s).value_or(QString());
}

QString communityDateTime(const std::optional<QDateTime>& date)
{
    // A missing date shows as "-" here, while the other date functions return an empty text. Code
    // that tests for emptiness must not rely on this one.
    return communitySharedDateText(date, u"dd MMM yyyy, HH:mm"_s).value_or(u"-"_s);
}

QString communityMonthYear(const std::optional<QDateTime>& date)
{
    return communitySharedDateText(date, u"MMM yyyy"_s).value_or(QString());
}

QString communityNumber(qint64 value)
{
    // The locale decides the digit grouping, so the text is for display and is not meant to be
    // parsed back.
    return QLocale(zvIntlLocale()).toString(value);
}

// Works in a fixed order: mark the breaks, drop the tags, decode the entities, then tidy the line
// breaks. "<p>A</p><p>B</p>" gives "A", one blank line and "B".
QString communityHtmlToText(const QString& html)
{
    if (html.isEmpty())
        return QString();
    // Tags go before entities are decoded. In the reverse order an escaped "&lt;b&gt;" would turn
    // into a real tag and be removed, although the writer meant it to be read.
    QString text = communityHtmlDropTags(communityHtmlMarkTags(html));
    // "&amp;" comes last, so that an escaped entity ("&amp;lt;") stays the entity's text ("&lt;") instead of being
    // decoded twice.
    text.replace("&nbsp;"_L1, " "_L1);
    text.replace("&lt;"_L1, "<"_L1);
    text.replace("&gt;"_L1, ">"_L1);
    text.replace("&quot;"_L1, "\""_L1);
    text.replace("&#039;"_L1, "'"_L1);
    text.replace("&#39;"_L1, "'"_L1);
    text.replace("&amp;"_L1, "&"_L1);
    // Nested block ends add up: "</li></ul>" leaves three breaks, which are cut to two. Trimming
    // then removes those at the end of the text.
    return communityHtmlCollapseBreaks(text).trimmed();
}

// Accepts three or six hex digits, with or without "#", and gives an opaque colour. Anything else
// gives nothing, so callers supply their default through value_or.
std::optional<QColor> communityHex(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString digits = text->trimmed();
    if (const qsizetype hash = digits.indexOf(u'#'); hash >= 0)
        digits.remove(hash, 1);
    if (digits.size() == 3) {
        QString doubled;
        for (const QChar c : digits)
            doubled.append(c).append(c);
        // Short form: "#1af" becomes "11aaff", and the result is 0xFF11AAFF.
        digits = doubled;
    }
    // Eight digits with an alpha part are refused too, because the alpha is always set here.
    if (digits.size() != 6)
        return std::nullopt;
    // Checked before the conversion, since toUInt returns 0 for text it cannot read and a typing
    // error would come out as black.
    for (const QChar c : digits) {
        if (!c.isDigit() && !(c.toLower() >= u'a' && c.toLower() <= u'f'))
            return std::nullopt;
    }
    return QColor::fromRgba(0xFF000000u | digits.toUInt(nullptr, 16));
}

// The slug wins over the icon name, so a known badge keeps its glyph whatever icon the backend
// sends. The name counts only for other slugs, and the fixed glyph only when both fail.
ZvGlyph communityBadgeIcon(const QString& slug, const std::optional<QString>& iconName)
{
    const auto& table = communityBadgeTable();
    if (const auto found = table.constFind(slug); found != table.cend())
        return *found;
    return communityByIconName(iconName).value_or(communitySolid(0xF559));
}

ZvGlyph communityCategoryIcon(const QString& slug, const std::optional<QString>& iconName, bool open)
{
    const auto& table = communityCategoryTable();
    if (const auto found = table.constFind(slug); found != table.cend())
        return *found;
    // The open flag matters only for this last fallback; a glyph found by slug or by name is the
    // same in both states.
    return communityByIconName(iconName).value_or(communityRegular(open ? 0xF07C : 0xF07B));
}

// Levels 1 to 8 have fixed glyphs and ignore the icon name. Level 0, 9 or higher uses the name,
// then the star.
ZvGlyph communityLevelIcon(qint64 level, const std::optional<QString>& iconName)
{
    switch (level) {
    case 1:
        return communitySolid(0xF4D8);
    case 2:
    case 3:
        return communitySolid(0xF06C);
    case 4:
        return communityRegular(0xF005);
    case 5:
        return communitySolid(0xF521);
    case 6:
        return communitySolid(0xF091);
    case 7:
        return communitySolid(0xF06D);
    case 8:
        return communityRegular(0xF3A5);
    default:
        return communityByIconName(iconName).value_or(communityRegular(0xF005));
    }
}

std::exception_ptr communityNotFound()
{
    // Made without throwing, so that a page can pass it on like a failure caught from a request.
    // With code 404 it is left alone by communityHandleAuth.
    return std::make_exception_ptr(ApiException(404, zvTr(u"Aucun résultat trouvé."_s)));
}

QString communityRichText(const std::optional<QString>& html, const std::optional<QString>& plain)
{
    // The choice depends on the HTML source, not on its result: "<p></p>" gives an empty text even
    // when a plain one exists.
    if (html && !html->isEmpty())
        return communityHtmlToText(*html);
    return plain.value_or(QString());
}

CommunityXpBarText communityXpBar(const CommunityMember& member, const CommunityProgress& progress, bool showPercent)
{
    CommunityXpBarText out;
    // The progress arrives as a percentage and the bar needs 0 to 1, so 42.5 becomes 0.425.
    // Clamping keeps the bar within its track when the value lies outside 0 to 100.
    out.fraction = std::clamp(progress.progress, 0.0, 100.0) / 100.0;
    const std::optional<qint64> nextMin = progress.nextLevel ? progress.nextLevel->minXp : std::nullopt;
    // Without a next threshold the member's own XP stands in, so the ratio reads as full, for
    // example "500 / 500 XP".
    const qint64 required = nextMin.value_or(member.xpPoints);
    const QString ratio
        = zvTr(u"{current} / {required} XP"_s, { { u"current"_s, communityNumber(member.xpPoints) }, { u"required"_s, communityNumber(required) } });
    if (showPercent) {
        out.left = ratio;
        out.right = QString::number(qint64(std::round(progress.progress))) + u'%';
    } else {
        out.left = zvTr(u"Points XP"_s) + u": "_s + communityNumber(member.xpPoints);
        // At the top level there is nothing to reach, so the right side stays empty in this
        // layout. The percentage layout above still shows the full ratio.
        out.right = progress.nextLevel ? ratio : QString();
    }
    return out;
}

// True means the failure was a 401 and the caller should stop without showing an error of its own.
// Any other failure returns false and stays with the caller.
bool communityHandleAuth(PageContext* context, std::exception_ptr failure)
{
    // Must come first: rethrowing a null exception_ptr is undefined behaviour.
    if (!failure)
        return false;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& error) {
        if (error.statusCode() != 401)
            return false;
    } catch (...) {
        return false;
    }
    // A context that is already gone skips the report, but the result is still true, so the caller
    // stops either way.
    if (context)
        context->report(failure, QString(), PageContext::Report::Quiet);
    return true;
}

// For callers that can do without the status: a missing context and a failed request both give
// nothing, and the two cannot be told apart. The pointer is taken by value so that the coroutine
// holds its own copy.
QCoro::Task<std::optional<CommunityStatus>> communityStatusOrNone(QPointer<PageContext> context)
{
    if (!context)
        co_return std::nullopt;
    try {
        CommunityStatus status = co_await CommunityMembership::of(*context).load();
        co_return std::optional<CommunityStatus>(std::move(status));
    } catch (...) {
        co_return std::nullopt;
    }
}

QString communityFailureText()
{
    return zvTr(u"Une erreur est survenue. Réessayez."_s);
}

void communityWebOnlyToast(PageContext* context, const QString& label)
{
    if (context)
        context->toast(label + u" : "_s + zvTr(u"Disponible uniquement sur la version web"_s), ZvToasts::Info);
}

QString communityWebUrl(const QString& path)
{
    return ShellLinks::webPageUrl(ShellLinks::webBaseUrl(), path).toString();
}

// ---- membership ----

CommunityMembership::CommunityMembership(PageContext& context)
    : QObject(&context)
    , m_context(context)
{
    // The name, together with the context as parent, is how of() finds this object again. Changing
    // it in one place only would create a new membership on each call.
    setObjectName(u"communityMembership"_s);
    // Recorded at once so that the first session signal for the same user does not clear the
    // cache.
    m_userKey = QString::number(context.session().user().value("id"_L1).toInteger());
    connect(&context.session(), &AppSession::changed, this, &CommunityMembership::onSessionChanged);
}

// Finds the context's membership or creates it on first use. The context owns it as its parent, so
// the reference must not be kept beyond the context's life.
CommunityMembership& CommunityMembership::of(PageContext& context)
{
    if (auto* found = context.findChild<CommunityMembership*>(u"communityMembership"_s, Qt::FindDirectChildrenOnly))
        return *found;
    return *new CommunityMembership(context);
}

void CommunityMembership::onSessionChanged()
{
    const AppSession& session = m_context.session();
    // Signed out gives an empty key, which differs from any user's number, so signing out also
    // clears the status.
    const QString key = session.state() == SessionState::signedIn ? QString::number(session.user().value("id"_L1).toInteger()) : QString();
    // The session signals other changes as well; while the user stays the same the cache is kept.
    if (key == m_userKey)
        return;
    m_userKey = key;
    clear();
}

// Forgets the cached status and lets go of the running request without cancelling it. Its callers
// still get their answer, but the raised epoch stops that answer from being cached, so one user's
// status cannot become the next user's.
void CommunityMembership::clear()
{
    m_cached.reset();
    m_inFlight.reset();
    ++m_epoch;
}

// Builds the status from the join answer itself, so the next load() shows the membership without
// another request.
void CommunityMembership::storeJoined(const CommunityMember& member)
{
    CommunityStatus status;
    status.communityEnabled = true;
    status.isMember = true;
    status.member = member;
    m_cached = status;
    // A status request that started before the join would bring the old "not a member" back.
    m_inFlight.reset();
    ++m_epoch;
}

QCoro::Task<CommunityMember> CommunityMembership::join()
{
    // The membership can be destroyed while the request runs. The caller still receives the
    // member, but nothing is stored then.
    QPointer<CommunityMembership> self(this);
    CommunityMember member = co_await m_context.repositories().community.join();
    if (self)
        storeJoined(member);
    co_return CommunityMember(member);
}

// Starts a request and makes it the one that later load() calls share. The id tells newer requests
// from older ones, and the epoch records the user and join state it started under.
std::shared_ptr<CommunityMembership::Flight> CommunityMembership::startFlight()
{
    auto flight = std::make_shared<Flight>();
    flight->id = ++m_lastFlightId;
    flight->epoch = m_epoch;
    // Set before runFlight, which runs at once up to its first wait. If it finished straight away,
    // setting this afterwards would leave an ended flight registered as running.
    m_inFlight = flight;
    runFlight(flight);
    return flight;
}

/** Suspends a caller of load() until its own request has ended (at once when it has). */
struct CommunityMembership::FlightEnd {
    // Shared ownership keeps the flight alive while the caller is suspended, even if the
    // membership is destroyed.
    std::shared_ptr<Flight> flight;
    [[nodiscard]] bool await_ready() const noexcept { return flight->done; }
    // The done flag and this list are used without a lock, so callers must be on the thread that
    // runs the flight.
    void await_suspend(std::coroutine_handle<> caller) const { flight->waiters.push_back(caller); }
    void await_resume() const noexcept { }
};

// Carries one request to its end: store the status or the failure, mark it done, update the
// membership if it still exists, then wake the callers. The flight is passed by value so that it
// outlives the membership.
QCoro::Task<> CommunityMembership::runFlight(std::shared_ptr<Flight> flight)
{
    QPointer<CommunityMembership> self(this);
    try {
        CommunityStatus status = co_await m_context.repositories().community.status();
        flight->status = std::move(status);
    } catch (...) {
        flight->failure = std::current_exception();
    }
    // Set before anyone is woken, so a load() that still holds this flight does not suspend on a
    // list that will not be run again.
    flight->done = true;
    if (self) {
        // A refresh may have put a newer flight here, and that one must stay registered.
        if (m_inFlight == flight)
            m_inFlight.reset();
        // Only the newest request of the current user, started after the last join, decides the cached status.
        if (flight->status && flight->id == m_lastFlightId && flight->epoch == m_epoch)
            m_cached = flight->status;
    }
    // Each caller of this request once, and only its own: a caller may end its page, the context or this membership
    // when it goes on, so nothing but the flight is read from here.
    const std::vector<std::coroutine_handle<>> waiters = std::exchange(flight->waiters, {});
    // Each resume runs the caller up to its next wait, inside this loop. The list was moved to a
    // local, so whatever a caller does cannot change it during the iteration.
    for (const std::coroutine_handle<>& waiter : waiters)
        waiter.resume();
}

// Answers from the cache if it can, else joins the running request, else starts one. With refresh
// both shortcuts are skipped and a new request always starts; the old cached status stays until
// that one succeeds.
QCoro::Task<CommunityStatus> CommunityMembership::load(bool refresh)
{
    if (!refresh && m_cached)
        co_return CommunityStatus(*m_cached);
    const std::shared_ptr<Flight> flight = (!refresh && m_inFlight) ? m_inFlight : startFlight();
    // Past this point the membership may be gone: only the flight is read.
    co_await FlightEnd { flight };
    // All callers of one flight get the same failure. It is not remembered, so a later load()
    // without a cached status asks again.
    if (flight->failure)
        std::rethrow_exception(flight->failure);
    // Copied, not moved, because other callers of the same flight read this status too. It is set
    // whenever failure is not, since runFlight stores one or the other.
    co_return CommunityStatus(*flight->status);
}

#include "moc_community_membership.cpp"
