#pragma once

#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/** The input filter of amount fields: keeps the digits, the point and the comma of what was typed or pasted. */
class SchedDecimalFilter : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;
    Q_INVOKABLE static QString filter(const QString& text);
};

/**
 * QML's face of the schedule kit: SchedKit.preview(12, "monthly", "10 000", 3.5, date), SchedKit.num(v),
 * SchedKit.rate(v), the label tables as lists of { key, label }, and the figures the components draw.
 * Amounts may be numbers or typed texts (read with schedParse); dates JS Dates, QDate or ISO texts.
 */
class SchedKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList decimalInput READ decimalInput CONSTANT)

public:
    explicit SchedKit(QObject* parent = nullptr);

    [[nodiscard]] QVariantList decimalInput() const;

    /** The preview rows (SchedPreviewRow values). */
    Q_INVOKABLE static QVariantList preview(int count, const QString& frequency, const QVariant& principal, const QVariant& rate, const QVariant& start,
        const QVariant& fees = QVariant(), const QVariant& insurance = QVariant());
    Q_INVOKABLE static QDate shift(const QVariant& start, const QString& frequency, int index);
    Q_INVOKABLE static double parse(const QString& text);
    Q_INVOKABLE static QString num(const QVariant& amount);
    Q_INVOKABLE static QString rate(const QVariant& rate);
    Q_INVOKABLE static int compare(const QVariant& a, const QVariant& b);
    Q_INVOKABLE static QString frequencyLabel(const QVariant& frequency);
    /** [{ key, label }] in the tables' order, translated now. */
    Q_INVOKABLE static QVariantList frequencyLabels();
    Q_INVOKABLE static QVariantList installmentStatusLabels();
    Q_INVOKABLE static QVariantList planStatusLabels();
    Q_INVOKABLE static QString installmentStatusLabel(const QString& key);
    Q_INVOKABLE static QString planStatusLabel(const QString& key);
    Q_INVOKABLE static QString webOnly();
    /** The tooltip of a web-only action: the label, " : " and the web-only text. */
    Q_INVOKABLE static QString webOnlyTooltip(const QString& label);
    /** { background, text, accent } */
    Q_INVOKABLE static QVariantMap tone(const QColor& background, const QColor& text, const QColor& accent);

    Q_INVOKABLE static double progressClamp(double percent);
    Q_INVOKABLE static QString progressText(double percent);
    Q_INVOKABLE static QColor progressColor(double percent, bool alert, const QColor& color);
    Q_INVOKABLE static int kpiColumns(double width);
    Q_INVOKABLE static int summaryColumns(double width);
    Q_INVOKABLE static double cellWidth(double width, int columns, double gap);
    Q_INVOKABLE static QString previewOverflow(int count, const QString& unitLabel);
    Q_INVOKABLE static QString fieldAmount(double amount);

private:
    SchedDecimalFilter* m_filter;
};
