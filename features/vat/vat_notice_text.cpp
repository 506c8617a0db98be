/*
 * Escapes each fragment before any tag is added, so a translation's own "<" stays text; bold
 * follows position alone, at indexes 1, 3, 5.
 */
#include "vat_notice_text.h"

#include "vat_shared.h"

using namespace Qt::StringLiterals;

QString VatNoticeText::intervatAddress()
{
    return Vat::intervatUrl();
}

QString VatNoticeText::boldOdd(const QStringList& parts)
{
    QString out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString escaped = parts.at(i).toHtmlEscaped();
        out += i % 2 == 1 ? u"<b>"_s + escaped + u"</b>"_s : escaped;
    }
    return out;
}

#include "moc_vat_notice_text.cpp"
