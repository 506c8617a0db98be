#pragma once

#include <QList>
#include <QMap>
#include <QString>

/** One of the service's four legal pages: its slug, French title, icon code point and public paths per language. */
struct LegalPageInfo {
    QString slug;
    QString title; // translated when the table is built
    int icon = 0; // solid icon font
    QMap<QString, QString> publicPaths; // "fr", "en", "nl"

    [[nodiscard]] bool isTerms() const { return slug == QLatin1StringView("terms_of_service") || slug == QLatin1StringView("terms_of_sale"); }
    /** "/app/legal/" and the slug. */
    [[nodiscard]] QString path() const { return QStringLiteral("/app/legal/") + slug; }
    /** The page on the public website in the language; a language without its own path (German) takes the French one. */
    [[nodiscard]] QString publicUrl(const QString& language) const;
};

/** The legal pages in order, titles in the current language. */
[[nodiscard]] QList<LegalPageInfo> legalPages();
/** The page with the slug, else the first one. */
[[nodiscard]] LegalPageInfo legalPageInfo(const QString& slug);
