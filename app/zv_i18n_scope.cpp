#include "app/zv_i18n_scope.h"

#include "core/zv_i18n.h"

#include <QQmlEngine>

ZvI18nScope::ZvI18nScope(QObject* parent)
    : QObject(parent)
    , m_code(ZvI18n::instance()->code())
{
}

void ZvI18nScope::componentComplete()
{
    // The connection ends with the scope, so a change after it left the tree does nothing.
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &ZvI18nScope::onChange);
}

void ZvI18nScope::onChange()
{
    const QString code = ZvI18n::instance()->code();
    if (code != m_code) {
        m_code = code;
        Q_EMIT codeChanged();
    }
    if (QQmlEngine* engine = qmlEngine(this))
        engine->retranslate();
}

#include "moc_zv_i18n_scope.cpp"
