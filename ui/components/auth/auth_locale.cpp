#include "auth_locale.h"

#include "core/zv_i18n.h"

#include <QCoreApplication>
#include <QQmlEngine>

AuthLocale* AuthLocale::instance()
{
    static AuthLocale* s_instance = new AuthLocale(ZvI18n::instance(), QCoreApplication::instance());
    return s_instance;
}

AuthLocale* AuthLocale::create(QQmlEngine*, QJSEngine*)
{
    AuthLocale* locale = instance();
    QQmlEngine::setObjectOwnership(locale, QQmlEngine::CppOwnership);
    return locale;
}

AuthLocale::AuthLocale(ZvI18n* i18n, QObject* parent)
    : QObject(parent)
    , m_i18n(i18n)
    , m_value(i18n->code())
{
    connect(m_i18n, &ZvI18n::changed, this, &AuthLocale::sync);
}

void AuthLocale::setValue(const QString& code)
{
    const QString normalised = ZvI18n::normalize(code);
    if (normalised != m_value) {
        m_value = normalised;
        Q_EMIT valueChanged();
    }
    if (m_i18n->code() != m_value)
        m_i18n->setLanguage(m_value);
}

// Follows a language chosen elsewhere without calling the language service back.
void AuthLocale::sync()
{
    if (m_i18n->code() == m_value)
        return;
    m_value = m_i18n->code();
    Q_EMIT valueChanged();
}

#include "moc_auth_locale.cpp"
