#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class UrlOpener;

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
