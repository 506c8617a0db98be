#pragma once

#include "ui/components/rich_text_editor/zv_rich_text.h"

#include <QStringList>

/**
 * A compact, readable form of runs and paragraphs for comparing in tests: each stretch of equal
 * runs as "text{flags}", flags b i u s, c=colour f=family z=size l=link; each paragraph as
 * "align/list" ("-" for none).
 */
namespace rich_text_test {

inline QString describeStyle(const ZvRunStyle& s)
{
    QStringList f;
    if (s.bold())
        f << QStringLiteral("b");
    if (s.italic())
        f << QStringLiteral("i");
    if (s.underline())
        f << QStringLiteral("u");
    if (s.strike())
        f << QStringLiteral("s");
    if (s.color())
        f << QStringLiteral("c=") + *s.color();
    if (s.fontFamily())
        f << QStringLiteral("f=") + *s.fontFamily();
    if (s.fontSize())
        f << QStringLiteral("z=") + QString::number(s.fontSize());
    if (s.link())
        f << QStringLiteral("l=") + *s.link();
    return f.join(QLatin1Char(','));
}

inline QString describeRuns(const QString& text, const QList<ZvRunStyle>& runs)
{
    if (runs.size() != text.size())
        return QStringLiteral("<%1 runs for %2 units>").arg(runs.size()).arg(text.size());
    QString out;
    qsizetype k = 0;
    while (k < text.size()) {
        qsizetype e = k + 1;
        while (e < text.size() && runs[e] == runs[k])
            ++e;
        const QString style = describeStyle(runs[k]);
        out += text.mid(k, e - k);
        if (!style.isEmpty())
            out += QLatin1Char('{') + style + QLatin1Char('}');
        out += QLatin1Char('|');
        k = e;
    }
    return out;
}

inline QString describeParagraphs(const QList<ZvParagraphStyle>& paragraphs)
{
    QStringList out;
    for (const auto& p : paragraphs)
        out << (p.align.isEmpty() ? QStringLiteral("-") : p.align) + QLatin1Char('/') + (p.list.isEmpty() ? QStringLiteral("-") : p.list);
    return out.join(QLatin1Char(' '));
}

} // namespace rich_text_test
