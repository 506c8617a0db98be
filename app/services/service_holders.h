#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Prefs;
class Repositories;
class UrlOpener;

/** The preference store as an object that QML hands to a page state's input. */
class PrefsHolder : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PrefsHolder(Prefs& prefs, QObject* parent = nullptr);
    [[nodiscard]] Prefs& prefs() const { return *m_prefs; }

private:
    Prefs* m_prefs;
};

/** The backend repositories as an object that QML hands to a page state's input. */
class RepositoriesHolder : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit RepositoriesHolder(Repositories& repositories, QObject* parent = nullptr);
    [[nodiscard]] Repositories& repositories() const { return *m_repositories; }

private:
    Repositories* m_repositories;
};

/** The opener of outside addresses (the browser) as an object that QML hands to a page state's input. */
class UrlOpenerHolder : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit UrlOpenerHolder(UrlOpener& opener, QObject* parent = nullptr);
    [[nodiscard]] UrlOpener& opener() const { return *m_opener; }

private:
    UrlOpener* m_opener;
};
