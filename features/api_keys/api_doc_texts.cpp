/*
 * Derives the texts of the API documentation from WebBase::url() and a sample key.
 */
#include "api_doc_texts.h"

#include "core/web_base.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString ApiDocTexts::baseUrl()
{
    return WebBase::url() + u"/api/v1"_s;
}

QString ApiDocTexts::webHost()
{
    const QString base = WebBase::url();
    const QString host = QUrl(base).host();
    // QUrl finds no host in an address without a scheme, such as "localhost"; the base is then
    // shown whole.
    return host.isEmpty() ? base : host;
}

QString ApiDocTexts::shownKey(const QString& sample)
{
    return sample.isEmpty() ? placeholderKey() : sample;
}

#include "moc_api_doc_texts.cpp"
