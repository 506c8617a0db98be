/*
 * Forwards the language code and its change signal from the shared ZvI18n instance to QML, holding
 * no language state of its own.
 */
#include "ui/theme/zv_tr.h"

#include "core/i18n.h"
#include "core/zv_i18n.h"

ZvTr::ZvTr(QObject* parent)
    : QObject(parent)
{
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &ZvTr::languageChanged);
}

QString ZvTr::language()
{
    return ZvI18n::instance()->code();
}

QString ZvTr::fill(const QString& text, const QVariantMap& values)
{
    return zvFill(text, values);
}

ZvTextTable::ZvTextTable(QObject* parent)
    : QObject(parent)
{
    // Signal to signal: bindings reading language are evaluated again without a slot here.
    connect(ZvI18n::instance(), &ZvI18n::changed, this, &ZvTextTable::changed);
}

QString ZvTextTable::language()
{
    return ZvI18n::instance()->code();
}

#include "moc_zv_tr.cpp"
