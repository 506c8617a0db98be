/*
 * Works out the next sort without changing the current one.
 */
#include "zv_sort.h"

ZvSort ZvSort::tapped(const QString& columnKey) const
{
    if (isOn(columnKey))
        return ZvSort { columnKey, !ascending };
    return ZvSort { columnKey, true };
}

#include "moc_zv_sort.cpp"
