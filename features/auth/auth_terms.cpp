/*
 * Turns an HTML legal text into plain text by successive replacements, and runs the download of
 * that text for a QML body. A load moves the state to Loading, awaits fetchTermsOfSale, then ends
 * in Ready with text or Failed without. Status and text change together through setOutcome, and a
 * generation guard keeps an older download from overwriting a newer one.
 */
#include "auth_terms.h"

#include "data/repositories/repositories.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString htmlToPlainText(const QString& html)
{
    static const QRegularExpression lineBreak(u"<\\s*br\\s*/?>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blockEnd(u"</\\s*(p|div|h[1-6]|li|tr)\\s*>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression itemStart(u"<li[^>]*>"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression anyTag(u"<[^>]+>"_s);
    static const QRegularExpression blankRun(u"\n{3,}"_s);

    QString text = html;
    text.replace(lineBreak, u"\n"_s);
    // Block ends are read while their tags still exist, ahead of the step that drops tags:
    // "<li>A</li><li>B</li>" comes out as "• A", a blank line, "• B".
    text.replace(blockEnd, u"\n\n"_s);
    text.replace(itemStart, u"• "_s);
    // Tags go before entities are decoded; the other way round, an escaped "&lt;b&gt;" in the text
    // would turn into a tag and vanish.
    text.replace(anyTag, QString());
    // One after another, so that "&amp;lt;" ends as "<".
    static const std::pair<QLatin1StringView, QString> entities[] = {
        { "&nbsp;"_L1, u" "_s },
        { "&amp;"_L1, u"&"_s },
        { "&lt;"_L1, u"<"_s },
        { "&gt;"_L1, u">"_s },
        { "&quot;"_L1, u"\""_s },
        { "&#39;"_L1, u"'"_s },
        { "&rsquo;"_L1, u"’"_s },
        { "&eacute;"_L1, u"é"_s },
    };
    for (const auto& [entity, character] : entities)
        text.replace(entity, character);
    text.replace(blankRun, u"\n\n"_s);
    return text.trimmed();
}

QCoro::Task<QString> fetchTermsOfSale(QNetworkAccessManager* network, QString publicRoot, std::chrono::milliseconds timeLimit)
{
    co_return htmlToPlainText(co_await LegalRepository::termsOfSaleHtml(network, publicRoot, timeLimit));
}

AuthTermsState::AuthTermsState(QObject* parent)
    : PageState(parent)
{
}

void AuthTermsState::setTimeLimit(int timeLimit)
{
    if (m_timeLimit == timeLimit)
        return;
    m_timeLimit = timeLimit;
    Q_EMIT timeLimitChanged();
}

void AuthTermsState::setOutcome(Status status, QString text)
{
    if (m_status == status && m_text == text)
        return;
    m_status = status;
    m_text = std::move(text);
    Q_EMIT statusChanged();
}

void AuthTermsState::load()
{
    doLoad();
}

QCoro::Task<> AuthTermsState::doLoad()
{
    const Guard current = newGeneration();
    setOutcome(Loading, QString());
    Repositories* backend = repositories();
    if (!backend) {
        setOutcome(Failed, QString());
        co_return;
    }
    QString text;
    bool failed = false;
    try {
        text = co_await fetchTermsOfSale(backend->client.network(), backend->legal._publicApiRoot(), std::chrono::milliseconds(m_timeLimit));
    } catch (...) {
        // Whatever went wrong, the dialog shows its error line and its link.
        failed = true;
    }
    // A later load() makes this guard false. The check sits after the catch, so neither a late
    // text nor a late failure replaces the newer outcome.
    if (!current)
        co_return;
    if (failed || text.isEmpty())
        setOutcome(Failed, QString());
    else
        setOutcome(Ready, std::move(text));
}

#include "moc_auth_terms.cpp"
