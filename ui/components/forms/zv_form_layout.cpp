/*
 * Works out form grid placement, navigation entry colours and link markup from the arguments
 * alone, apart from colours read from the ZvTheme instance. Rows are packed in rows(), which
 * gridRows() wraps by converting its flags and cells to and from variants. No state is kept
 * between calls.
 */
#include "zv_form_layout.h"

#include "zv_theme.h"

#include <cmath>

using namespace Qt::StringLiterals;

int ZvFormLayout::columnCount(int columns, qreal width, qreal minWidth)
{
    const int wanted = std::max(1, columns);
    // A NaN width fails every comparison, so without its own test it would fall through to one
    // column.
    if (std::isnan(width) || width >= minWidth)
        return wanted;
    return 1;
}

QList<QList<ZvFormCell>> ZvFormLayout::rows(const QList<bool>& spans, int columns)
{
    const int slots = std::max(1, columns);
    QList<QList<ZvFormCell>> result;
    QList<ZvFormCell> row;
    int used = 0;
    // Pads the row with empty cells up to the last slot, so each stored row covers all slots. With
    // two columns and spans false, true, false: child 0 plus a blank, child 1 over both slots,
    // child 2 plus a blank.
    const auto close = [&] {
        for (; used < slots; ++used)
            row.append({ -1, used, 1 });
        result.append(row);
        row.clear();
        used = 0;
    };
    for (int i = 0; i < spans.size(); ++i) {
        const int need = spans[i] ? slots : 1;
        if (used > 0 && used + need > slots)
            close();
        row.append({ i, used, need });
        used += need;
        if (used == slots)
            close();
    }
    if (!row.isEmpty())
        close();
    return result;
}

QVariantList ZvFormLayout::gridRows(const QVariantList& spans, int columns)
{
    QList<bool> flags;
    flags.reserve(spans.size());
    for (const QVariant& span : spans)
        flags.append(span.toBool());
    QVariantList out;
    for (const QList<ZvFormCell>& row : rows(flags, columns)) {
        QVariantList cells;
        for (const ZvFormCell& cell : row)
            cells.append(QVariant::fromValue(cell));
        // The explicit QVariant keeps the row nested; appending the list itself would flatten its
        // cells into out.
        out.append(QVariant(cells));
    }
    return out;
}

ZvNavItemLook ZvFormLayout::navItemLook(bool selected, bool hovered, const QVariant& iconColor)
{
    const ZvTheme* theme = ZvTheme::instance();
    ZvNavItemLook look;
    if (selected || hovered)
        look = { theme->accentText(), theme->accent(), theme->accentSoft(), selected ? theme->accentBorder() : QColor(Qt::transparent) };
    else
        look = { theme->textSecondary(), theme->textMuted(), QColor(Qt::transparent), QColor(Qt::transparent) };
    QColor own;
    if (iconColor.metaType() == QMetaType::fromType<QColor>())
        own = iconColor.value<QColor>();
    else if (iconColor.metaType().id() == QMetaType::QString)
        own = QColor::fromString(iconColor.toString());
    // An unknown colour name parses to an invalid colour, which leaves the theme's icon colour in
    // place.
    if (own.isValid())
        look.icon = own;
    return look;
}

QString ZvFormLayout::linkSpan(const QString& text)
{
    return u"<span style=\"color:#4f46e5; font-size:12px; font-weight:600; text-decoration:underline;\">"_s + text.toHtmlEscaped() + u"</span>"_s;
}

#include "moc_zv_form_layout.cpp"
