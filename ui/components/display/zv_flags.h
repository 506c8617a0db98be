#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/**
 * The country flags the application carries: the 249 ISO 3166-1 alpha-2 codes, "en", the United
 * Kingdom's four nations ("gb-eng", "gb-nir", "gb-sct", "gb-wls") and "xk", each drawn from the
 * asset qrc:/Orvantis/Ui/flags/<code>.svg.
 */
class ZvFlags : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Trimmed and lower-cased; "en" and "uk" become "gb", "el" becomes "gr". */
    Q_INVOKABLE static QString normalize(const QString& code);
    /** Whether a code (as it is, not normalised) is one of the known set. */
    Q_INVOKABLE static bool isKnown(const QString& code);
    /** The asset of a known code; empty for any other. */
    Q_INVOKABLE static QUrl source(const QString& code);
    /** The 255 known codes, in alphabetical order. */
    [[nodiscard]] static const QStringList& knownCodes();
};
