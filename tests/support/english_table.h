#pragma once

#include "await.h"
#include "core/zv_i18n.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

/**
 * The language service over an English table of the test's own (French texts as its keys, as JSON) in a folder of the
 * test's own: French until the test switches to English; French again, over the application's tables, when it goes.
 */
class EnglishTable {
public:
    explicit EnglishTable(const QByteArray& json)
    {
        QFile file(m_dir.filePath(QStringLiteral("en.json")));
        m_ok = m_dir.isValid() && file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
        file.close();
        ZvI18n& i18n = *ZvI18n::instance();
        i18n.resetForTests();
        i18n.setAssetFolder(m_dir.path());
    }
    ~EnglishTable()
    {
        ZvI18n& i18n = *ZvI18n::instance();
        await(i18n.setLanguage(QStringLiteral("fr")));
        i18n.resetForTests();
        i18n.setAssetFolder(QStringLiteral(":/assets/i18n"));
    }
    EnglishTable(const EnglishTable&) = delete;
    EnglishTable& operator=(const EnglishTable&) = delete;

    /** Whether the table was written. */
    [[nodiscard]] bool ok() const { return m_ok; }
    /** Switches the interface to English, as the user menu does (the language service tells `changed`). */
    void switchToEnglish() { await(ZvI18n::instance()->setLanguage(QStringLiteral("en"))); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};
