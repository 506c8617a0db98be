#pragma once

#include "ui/components/overlays/zv_toasts.h"

#include <QString>
#include <QStringList>

/** The newest toast of the process; an empty entry when none (tests poll it before the toast comes). */
[[nodiscard]] inline ZvToastModel::Entry lastToastEntry()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? ZvToastModel::Entry {} : entries.last();
}

/** The message of the newest toast of the process, empty when none. */
[[nodiscard]] inline QString lastToastMessage()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

/** The toasts shown from its making on, told by their ids: a toast shown before that ends meanwhile changes nothing,
 *  and one shown since counts even once it has ended. */
class ToastsSince {
public:
    ToastsSince()
        : m_last(ZvToasts::instance()->lastId())
    {
    }
    /** How many toasts were shown since. */
    [[nodiscard]] int count() const { return ZvToasts::instance()->lastId() - m_last; }
    /** The newest toast shown since and still shown; an empty entry when none. */
    [[nodiscard]] ZvToastModel::Entry last() const
    {
        ZvToastModel::Entry entry = lastToastEntry();
        return entry.id > m_last ? entry : ZvToastModel::Entry {};
    }

    /** The messages of the toasts shown since and still shown, oldest first. */
    [[nodiscard]] QStringList messages() const
    {
        QStringList out;
        for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries()) {
            if (entry.id > m_last)
                out.append(entry.message);
        }
        return out;
    }

private:
    int m_last;
};
