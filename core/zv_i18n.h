#pragma once

#include <QHash>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <qcorotask.h>

#include <atomic>
#include <optional>

class Prefs;
class QTranslator;

/**
 * The language service: the current language ("fr", "en", "nl", "de"), the translation tables of
 * assets/i18n/<code>.json (French texts are the keys), the choice kept under "zv_language", and
 * the default locale of date and number formatting. Notifies changed() when a language applies.
 */
class ZvI18n : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString code READ code NOTIFY changed)

public:
    using Table = QHash<QString, QString>;

    /** The application's one language service. */
    [[nodiscard]] static ZvI18n* instance();

    /** The preference store the choice is kept in (start-up gives it; without one nothing is kept). */
    void setPrefs(Prefs* prefs) { m_prefs = prefs; }
    /** Where the tables are read from: a folder holding <code>.json (default ":/assets/i18n"). */
    void setAssetFolder(const QString& folder) { m_assetFolder = folder; }
    /**
     * Where Qt's own catalogues are read from: qtbase_<code>.qm gives the file dialogs' buttons and labels in
     * the interface language (default: Qt's translations folder). Without the file, Qt's English stays.
     */
    void setQtCatalogueFolder(const QString& folder);
    /** The path of the Qt catalogue in use; empty in English or when the language's catalogue is not installed. */
    [[nodiscard]] QString qtCatalogue() const;

    [[nodiscard]] const QString& code() const
    {
        noteRead();
        return m_code;
    }
    [[nodiscard]] QString translate(const QString& text, const QVariantMap& values = {}) const;
    /** The active table's text, or a null string when it has none (French always). */
    [[nodiscard]] QString lookup(const QString& text) const;

    /**
     * Called on every reading of the language (its code, its locale, a text of its table), in the reading's thread:
     * what displays the interface makes whatever read it follow a change of language (a QML binding that formats a
     * number through C++ is evaluated again, as one that calls qsTr() is). Null for none.
     */
    using ReadHook = void (*)();
    static void setReadHook(ReadHook hook) { s_readHook.store(hook, std::memory_order_relaxed); }

    /** Restores the stored language before the first screen, then loads the other tables in the background. */
    QCoro::Task<> init();
    QCoro::Task<> setLanguage(QString code);
    Q_INVOKABLE void setLanguageFromUi(const QString& code);

    [[nodiscard]] QString intlLocale() const { return intlLocaleFor(code()); }
    [[nodiscard]] QLocale locale() const { return QLocale(intlLocale()); }
    [[nodiscard]] bool hasTable(const QString& code) const { return m_tables.contains(code); }

    [[nodiscard]] static QString intlLocaleFor(const QString& code);
    [[nodiscard]] static QString normalize(const std::optional<QString>& code);
    [[nodiscard]] static std::optional<QString> codeForLanguageId(qint64 id);
    static constexpr QLatin1StringView prefsKey { "zv_language" };

    /** Reads and stores a code's table unless it is French or already stored; a broken asset stores an empty table. */
    QCoro::Task<> ensureLoaded(QString code);

    /** Resets to French with no tables (tests). */
    void resetForTests();

Q_SIGNALS:
    void changed();

private:
    ZvI18n();
    static void noteRead()
    {
        if (const ReadHook hook = s_readHook.load(std::memory_order_relaxed))
            hook();
    }
    static inline std::atomic<ReadHook> s_readHook = nullptr;
    void apply();
    void applyQtCatalogue();
    [[nodiscard]] QString storedCode() const;

    QString m_code = QStringLiteral("fr");
    QHash<QString, Table> m_tables;
    Table m_active;
    Prefs* m_prefs = nullptr;
    QString m_assetFolder = QStringLiteral(":/assets/i18n");
    QTranslator* m_translator = nullptr;
    QString m_qtFolder;
    QTranslator* m_qtTranslator = nullptr;
};

/** "nl_BE" for "nl", "en_GB" for "en", "de_DE" for "de", "fr_BE" otherwise: the current language's. */
[[nodiscard]] QString zvIntlLocale();
