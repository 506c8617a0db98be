#include "ui/theme/zv_tr.h"

#include "core/i18n.h"

QString ZvTr::fill(const QString& text, const QVariantMap& values)
{
    return zvFill(text, values);
}

#include "moc_zv_tr.cpp"
