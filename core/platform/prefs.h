#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/** The key-value preference store (strings, integers, booleans, string lists); tests give it a file of their own. */
class Prefs {
public:
    /** The user's preference store of this application. */
    Prefs();
    /** A store kept in the given INI file. */
    explicit Prefs(const QString& filePath);

    [[nodiscard]] std::optional<QString> getString(const QString& key) const;
    [[nodiscard]] std::optional<qint64> getInt(const QString& key) const;
    [[nodiscard]] std::optional<bool> getBool(const QString& key) const;
    [[nodiscard]] std::optional<QStringList> getStringList(const QString& key) const;
    [[nodiscard]] bool contains(const QString& key) const;
    /** False when the store cannot be read (a broken or unreadable file). */
    [[nodiscard]] bool isReadable() const;

    /** Each write answers whether the store took it. */
    bool setString(const QString& key, const QString& value);
    bool setInt(const QString& key, qint64 value);
    bool setBool(const QString& key, bool value);
    /** An empty list removes the key: getStringList then answers nothing. */
    bool setStringList(const QString& key, const QStringList& value);
    bool remove(const QString& key);

private:
    bool commit();

    std::unique_ptr<QSettings> m_settings;
};
