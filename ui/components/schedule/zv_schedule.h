#pragma once

#include "ui/components/buttons/zv_paint.h"

#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/** The input filter of amount fields: keeps the digits, the point and the comma of what was typed or pasted. */
class ZvScheduleDecimalFilter : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;
    Q_INVOKABLE static QString filter(const QString& text);
};

/**
 * QML's face of the schedule kit: ZvSchedule.preview(12, "monthly", "10 000", 3.5, date), ZvSchedule.num(v),
 * ZvSchedule.rate(v), the label tables as lists of { key, label }, the web-only texts, the figures the components
 * draw, and the gradients of the schedule pages' KPI cards and headers, each from its first colour at the top left
 * to its second at the bottom right. Amounts may be numbers or typed texts (read with schedParse); dates JS Dates,
 * QDate or ISO texts.
 */
class ZvSchedule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList decimalInput READ decimalInput CONSTANT)
    Q_PROPERTY(ZvGradient cyanTeal READ cyanTeal CONSTANT)
    Q_PROPERTY(ZvGradient emeraldTeal READ emeraldTeal CONSTANT)
    Q_PROPERTY(ZvGradient violetIndigo READ violetIndigo CONSTANT)
    Q_PROPERTY(ZvGradient gray READ gray CONSTANT)
    Q_PROPERTY(ZvGradient redRose READ redRose CONSTANT)
    Q_PROPERTY(ZvGradient tealCyan READ tealCyan CONSTANT)
    Q_PROPERTY(ZvGradient indigo READ indigo CONSTANT)
    Q_PROPERTY(ZvGradient violetIndigoIcon READ violetIndigoIcon CONSTANT)

public:
    explicit ZvSchedule(QObject* parent = nullptr);

    [[nodiscard]] QVariantList decimalInput() const;

    [[nodiscard]] static ZvGradient cyanTeal() { return gradient(0xFF06B6D4, 0xFF0F766E); }
    [[nodiscard]] static ZvGradient emeraldTeal() { return gradient(0xFF10B981, 0xFF0D9488); }
    [[nodiscard]] static ZvGradient violetIndigo() { return gradient(0xFF7C3AED, 0xFF4F46E5); }
    [[nodiscard]] static ZvGradient gray() { return gradient(0xFF9CA3AF, 0xFF6B7280); }
    [[nodiscard]] static ZvGradient redRose() { return gradient(0xFFEF4444, 0xFFE11D48); }
    [[nodiscard]] static ZvGradient tealCyan() { return gradient(0xFF14B8A6, 0xFF0891B2); }
    [[nodiscard]] static ZvGradient indigo() { return gradient(0xFF6366F1, 0xFF4338CA); }
    [[nodiscard]] static ZvGradient violetIndigoIcon() { return gradient(0xFF8B5CF6, 0xFF4F46E5); }

    /** The two-colour builder of every gradient of the financing pages: top left to bottom right. */
    [[nodiscard]] static ZvGradient gradient(QRgb from, QRgb to);

    /** The preview rows (SchedulePreviewRow values). */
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
    ZvScheduleDecimalFilter* m_filter;
};
