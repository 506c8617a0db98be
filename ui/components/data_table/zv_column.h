#pragma once

#include "zv_table_layout.h"

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

/**
 * One column of a ZvDataTable: its title, the component that draws its cells, a fixed width or a
 * flexible share, its alignment, and whether it sorts. The table translates the label and shows it
 * in capitals; the sort key defaults to the label as given.
 *
 * The cell component is created once per visible row with the context properties `row` (the
 * row's value) and `rowIndex`; a root object that declares `row` or `rowIndex` properties gets
 * them set as well.
 */
class ZvColumn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    Q_PROPERTY(QQmlComponent* cell READ cell WRITE setCell NOTIFY changed)
    /** The fixed width (NaN, the default, for a flexible column). */
    Q_PROPERTY(qreal width READ width WRITE setWidth RESET resetWidth NOTIFY changed)
    Q_PROPERTY(int flex READ flex WRITE setFlex NOTIFY changed)
    Q_PROPERTY(Qt::Alignment align READ align WRITE setAlign NOTIFY changed)
    Q_PROPERTY(bool numeric READ numeric WRITE setNumeric NOTIFY changed)
    Q_PROPERTY(bool sortable READ sortable WRITE setSortable NOTIFY changed)
    Q_PROPERTY(QString sortKey READ sortKey WRITE setSortKey NOTIFY changed)
    /** Counts only in the table's minimum width (NaN, the default, for none). */
    Q_PROPERTY(qreal minWidth READ minWidth WRITE setMinWidth RESET resetMinWidth NOTIFY changed)
    /**
     * The width the title needs so that its longest word stays whole at the header's smallest type (set by the table's
     * header; 0 until measured): a fixed or minimum width below it widens to it, so that a title wraps between words
     * and never inside one.
     */
    Q_PROPERTY(qreal titleWidth READ titleWidth WRITE setTitleWidth NOTIFY titleWidthChanged)
    /** The key reported when sorting on this column: the sort key, else the label. */
    Q_PROPERTY(QString key READ key NOTIFY changed)
    Q_PROPERTY(bool fixed READ isFixed NOTIFY changed)
    /** Where titles and cells sit in their boxes: centre-right when numeric, else the align (vertically centred unless it says otherwise). */
    Q_PROPERTY(Qt::Alignment cellAlignment READ cellAlignment NOTIFY changed)

public:
    explicit ZvColumn(QObject* parent = nullptr);

    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString& label);
    [[nodiscard]] QQmlComponent* cell() const { return m_cell; }
    void setCell(QQmlComponent* cell);
    [[nodiscard]] qreal width() const;
    void setWidth(qreal width);
    void resetWidth();
    [[nodiscard]] int flex() const { return m_flex; }
    void setFlex(int flex);
    [[nodiscard]] Qt::Alignment align() const { return m_align; }
    void setAlign(Qt::Alignment align);
    [[nodiscard]] bool numeric() const { return m_numeric; }
    void setNumeric(bool numeric);
    [[nodiscard]] bool sortable() const { return m_sortable; }
    void setSortable(bool sortable);
    [[nodiscard]] QString sortKey() const { return m_sortKey; }
    void setSortKey(const QString& sortKey);
    [[nodiscard]] qreal minWidth() const;
    void setMinWidth(qreal minWidth);
    void resetMinWidth();
    [[nodiscard]] qreal titleWidth() const { return m_titleWidth; }
    void setTitleWidth(qreal width);

    [[nodiscard]] QString key() const { return m_sortKey.isEmpty() ? m_label : m_sortKey; }
    [[nodiscard]] bool isFixed() const { return m_width.has_value(); }
    [[nodiscard]] Qt::Alignment cellAlignment() const;
    /** The column for the width arithmetic: its fixed or minimum width, widened to its title's width where that is larger. */
    [[nodiscard]] ZvTableLayout::Column layoutColumn() const;

Q_SIGNALS:
    void changed();
    /** Apart from changed(): the header sets it while its title's text binding runs, which reads the label. */
    void titleWidthChanged();

private:
    QString m_label;
    QPointer<QQmlComponent> m_cell;
    std::optional<qreal> m_width;
    int m_flex = 1;
    Qt::Alignment m_align = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_numeric = false;
    bool m_sortable = false;
    QString m_sortKey;
    std::optional<qreal> m_minWidth;
    qreal m_titleWidth = 0;
};
