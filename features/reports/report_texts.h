#pragma once

#include "ui/theme/zv_tr.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** The report screens' texts for QML: a share's percentage, the web-only hint (in the interface's language) and the web front end's host. */
class ReportTexts : public ZvTextTable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString webOnly READ webOnly NOTIFY changed)

public:
    using ZvTextTable::ZvTextTable;
    Q_INVOKABLE static QString pct(double value);
    [[nodiscard]] QString webOnly() const;
    /** The web front end's host name (a build setting). */
    Q_INVOKABLE static QString webHost();
};
