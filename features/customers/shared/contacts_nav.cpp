/*
 * Builds mail and phone addresses through one helper and hands them in encoded form to opsOpenUrl,
 * while page moves go through opsGo.
 */
#include "contacts_nav.h"

#include "ui/components/format/ops_format.h"

using namespace Qt::StringLiterals;

namespace {

// An empty path gives an invalid QUrl, which openMail and openPhone test before they open
// anything.
QUrl navContactUrl(const QString& scheme, const QString& path)
{
    if (path.isEmpty())
        return {};
    QUrl url;
    url.setScheme(scheme);
    // Decoded mode: every character of the text is data, so "?", "#" and "%" are encoded.
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

} // namespace

void ContactsNav::go(const QString& location)
{
    opsGo(location);
}

void ContactsNav::back(const QString& fallback)
{
    go(fallback);
}

QUrl ContactsNav::mailtoUrl(const QString& email)
{
    return navContactUrl(u"mailto"_s, email.trimmed());
}

QUrl ContactsNav::telUrl(const QString& phone)
{
    QString number = phone;
    // Only white space is removed, so a leading "+" stays part of the number.
    number.removeIf([](QChar c) { return c.isSpace(); });
    return navContactUrl(u"tel"_s, number);
}

void ContactsNav::openMail(const QString& email)
{
    const QUrl url = mailtoUrl(email);
    // Passing the encoded form keeps the escapes that navContactUrl made for characters such as
    // "?".
    if (url.isValid())
        opsOpenUrl(QString::fromUtf8(url.toEncoded()));
}

void ContactsNav::openPhone(const QString& phone)
{
    const QUrl url = telUrl(phone);
    if (url.isValid())
        opsOpenUrl(QString::fromUtf8(url.toEncoded()));
}

void ContactsNav::openAddress(const QString& address)
{
    opsOpenUrl(address);
}

#include "moc_contacts_nav.cpp"
