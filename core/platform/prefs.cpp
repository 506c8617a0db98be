/*
 * Typed access to QSettings, where a missing or unconvertible value reads as none and the caller
 * picks the default. Setters change the settings in memory and then go through commit, which
 * writes them out at once and turns the store's status into the answer.
 */
#include "core/platform/prefs.h"

#include <QMetaType>

using namespace Qt::StringLiterals;

Prefs::Prefs()
    : m_settings(std::make_unique<QSettings>(u"Orvantis"_s, u"Orvantis"_s))
{
}

Prefs::Prefs(const QString& filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

bool Prefs::contains(const QString& key) const
{
    return m_settings->contains(key);
}

bool Prefs::isReadable() const
{
    return m_settings->status() != QSettings::AccessError && m_settings->status() != QSettings::FormatError;
}

std::optional<QString> Prefs::getString(const QString& key) const
{
    const QVariant value = m_settings->value(key);
    // An INI value with unquoted commas, such as a hand-written a, b, loads as a list, whose
    // toString would be empty; it counts as absent.
    if (!value.isValid() || value.typeId() == QMetaType::QStringList)
        return std::nullopt;
    return value.toString();
}

std::optional<qint64> Prefs::getInt(const QString& key) const
{
    bool ok = false;
    // A missing key and a text such as "abc" both leave ok false, which keeps them apart from a
    // stored 0.
    const qint64 number = m_settings->value(key).toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<bool> Prefs::getBool(const QString& key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    // INI files keep booleans as "true"/"false" texts.
    const QString text = value.toString().toLower();
    // Spelled out because QVariant's toBool takes nearly any other text as true; here "yes" gives
    // none.
    if (text == "true"_L1 || text == "1"_L1)
        return true;
    if (text == "false"_L1 || text == "0"_L1)
        return false;
    return std::nullopt;
}

std::optional<QStringList> Prefs::getStringList(const QString& key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    // A list of one item comes back from an INI file as a plain text, which toStringList turns
    // into a one-item list again.
    return value.toStringList();
}

bool Prefs::commit()
{
    // Without the sync a write error would surface only later, after the setter had answered.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool Prefs::setString(const QString& key, const QString& value)
{
    m_settings->setValue(key, value);
    return commit();
}

bool Prefs::setInt(const QString& key, qint64 value)
{
    m_settings->setValue(key, value);
    return commit();
}

bool Prefs::setBool(const QString& key, bool value)
{
    m_settings->setValue(key, value);
    return commit();
}

bool Prefs::setStringList(const QString& key, const QStringList& value)
{
    // The INI file has no form for an empty list: QSettings (6.4) writes "@Invalid()" for it. No value reads back as
    // no list.
    if (value.isEmpty())
        m_settings->remove(key);
    else
        m_settings->setValue(key, value);
    return commit();
}

bool Prefs::remove(const QString& key)
{
    // QSettings also removes the settings nested below the key ("key/..."), and an empty key
    // clears them all.
    m_settings->remove(key);
    return commit();
}
