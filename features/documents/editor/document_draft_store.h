#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

class Prefs;

/** The editor's local preferences: one draft per document type (new documents only), the lines card's editing mode and
 *  the accounting codes used recently. Every operation swallows its own failures: a failed write is skipped, a failed
 *  read gives no draft, the simple mode or an empty list. */
class DocumentDraftStore {
public:
    static constexpr int kRecentCodesLimit = 12;
    static constexpr int kStaleAfterDays = 7;

    [[nodiscard]] static QString draftKey(const QString& typeSlug);
    [[nodiscard]] static QString modeKey();
    [[nodiscard]] static QString recentCodesKey();

    static void saveDraft(Prefs& prefs, const QString& typeSlug, const QJsonObject& draft);
    /** The stored draft; nothing when none is stored, the text is empty or it does not decode to an object. */
    [[nodiscard]] static std::optional<QJsonObject> loadDraft(const Prefs& prefs, const QString& typeSlug);
    static void clearDraft(Prefs& prefs, const QString& typeSlug);

    [[nodiscard]] static bool advancedMode(const Prefs& prefs);
    static void setAdvancedMode(Prefs& prefs, bool advanced);

    [[nodiscard]] static QStringList recentAccountingCodes(const Prefs& prefs);
    /** Puts the given codes (blank ones dropped) before the stored ones, keeps the first of each, at most 12. */
    static void rememberAccountingCodes(Prefs& prefs, const QStringList& codes);
    /** The merge behind rememberAccountingCodes. */
    [[nodiscard]] static QStringList mergeCodes(const QStringList& codes, const QStringList& stored);

    /** A draft holds nothing worth offering back: no party, object, notes, nor a line with a title, a price or a text. */
    [[nodiscard]] static bool isEmptyDraft(const QJsonObject& draft);
    /** Saved more than 7 whole days (of elapsed time, truncated) before `now`; a draft without a readable date never is. */
    [[nodiscard]] static bool isStaleDraft(const QJsonObject& draft, const QDateTime& now);
};
