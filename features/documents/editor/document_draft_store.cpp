/*
 * Keeps the editor's local state as text and text lists in Prefs, under keys that start with
 * zv_doc_form_. The store holds nothing itself: the caller passes the Prefs to each read and
 * write. A draft travels as compact JSON under a key that ends in the type slug, so a later save
 * replaces the earlier draft of that type. loadDraft checks only that the text decodes to an
 * object; isEmptyDraft and isStaleDraft then tell whether it is worth restoring.
 */
#include "features/documents/editor/document_draft_store.h"

#include "core/json_values.h"
#include "core/platform/prefs.h"
#include "data/models/json_helpers.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

using namespace Qt::StringLiterals;

QString DocumentDraftStore::draftKey(const QString& typeSlug)
{
    return u"zv_doc_form_draft_"_s + typeSlug;
}

QString DocumentDraftStore::modeKey()
{
    return u"zv_doc_form_mode"_s;
}

QString DocumentDraftStore::recentCodesKey()
{
    return u"zv_doc_form_pcmn_recent"_s;
}

void DocumentDraftStore::saveDraft(Prefs& prefs, const QString& typeSlug, const QJsonObject& draft)
{
    prefs.setString(draftKey(typeSlug), QString::fromUtf8(QJsonDocument(draft).toJson(QJsonDocument::Compact)));
}

std::optional<QJsonObject> DocumentDraftStore::loadDraft(const Prefs& prefs, const QString& typeSlug)
{
    const std::optional<QString> text = prefs.getString(draftKey(typeSlug));
    if (!text || text->isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

void DocumentDraftStore::clearDraft(Prefs& prefs, const QString& typeSlug)
{
    prefs.remove(draftKey(typeSlug));
}

bool DocumentDraftStore::advancedMode(const Prefs& prefs)
{
    // A missing value or a text other than "advanced" reads as the simple mode.
    return prefs.getString(modeKey()).value_or(QString()) == "advanced"_L1;
}

void DocumentDraftStore::setAdvancedMode(Prefs& prefs, bool advanced)
{
    prefs.setString(modeKey(), advanced ? u"advanced"_s : u"simple"_s);
}

QStringList DocumentDraftStore::recentAccountingCodes(const Prefs& prefs)
{
    return prefs.getStringList(recentCodesKey()).value_or(QStringList());
}

QStringList DocumentDraftStore::mergeCodes(const QStringList& codes, const QStringList& stored)
{
    QStringList candidates;
    for (const QString& code : codes) {
        if (!code.trimmed().isEmpty())
            candidates.append(code);
    }
    // The stored codes go last: codes [700000, 610000] with stored [610000, 600000] give [700000,
    // 610000, 600000].
    candidates.append(stored);
    QStringList out;
    QSet<QString> seen;
    for (const QString& code : std::as_const(candidates)) {
        if (out.size() >= kRecentCodesLimit)
            break;
        if (seen.contains(code))
            continue;
        seen.insert(code);
        out.append(code);
    }
    return out;
}

void DocumentDraftStore::rememberAccountingCodes(Prefs& prefs, const QStringList& codes)
{
    prefs.setStringList(recentCodesKey(), mergeCodes(codes, recentAccountingCodes(prefs)));
}

bool DocumentDraftStore::isEmptyDraft(const QJsonObject& draft)
{
    if (asIntOrNull(draft.value(u"party_id"_s)))
        return false;
    if (!asText(draft.value(u"object"_s)).isEmpty() || !asText(draft.value(u"notes"_s)).isEmpty())
        return false;
    for (const QJsonObject& line : asMapList(draft.value(u"lines"_s))) {
        // Other line values, such as a quantity, do not make a draft worth keeping.
        if (!asText(line.value(u"title"_s)).isEmpty() || asDouble(line.value(u"unit_price"_s)) != 0.0 || !asText(line.value(u"text_html"_s)).isEmpty())
            return false;
    }
    return true;
}

bool DocumentDraftStore::isStaleDraft(const QJsonObject& draft, const QDateTime& now)
{
    const std::optional<QDateTime> savedAt = asDateTime(draft.value(u"saved_at"_s));
    if (!savedAt || !savedAt->isValid())
        return false;
    // The division drops the started day: 7 days and 23 hours give 7, which is not above the
    // limit, so a draft turns stale at 8 full days.
    return savedAt->secsTo(now) / 86400 > kStaleAfterDays;
}
