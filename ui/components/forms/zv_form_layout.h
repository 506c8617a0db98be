#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/** One cell of a form grid's row: the child it holds (-1 for an empty cell), its first slot and how many slots it takes. */
struct ZvFormCell {
    Q_GADGET
    QML_VALUE_TYPE(zvFormCell)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(int slot MEMBER slot)
    Q_PROPERTY(int slots MEMBER slots)

public:
    int index = -1;
    int slot = 0;
    int slots = 1;
    friend bool operator==(const ZvFormCell&, const ZvFormCell&) = default;
};

/** The colours of a settings navigation entry in one state. */
struct ZvNavItemLook {
    Q_GADGET
    QML_VALUE_TYPE(zvNavItemLook)
    Q_PROPERTY(QColor label MEMBER label)
    Q_PROPERTY(QColor icon MEMBER icon)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor border MEMBER border)

public:
    QColor label;
    QColor icon;
    QColor background;
    QColor border;
};

/**
 * The rules of the kit's page layout pieces: the form grid's columns and rows, the settings
 * navigation's entry colours, and the inline link span of running text.
 */
class ZvFormLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The grid's columns when the width is at least minWidth (or is not a number), else one. */
    Q_INVOKABLE static int columnCount(int columns, qreal width, qreal minWidth);
    /**
     * The rows of children in order, spans[i] telling whether child i takes a whole row: a child
     * that does not fit in what is left of a started row starts the next one, and the slots left at
     * the end of a row are empty cells.
     */
    [[nodiscard]] static QList<QList<ZvFormCell>> rows(const QList<bool>& spans, int columns);
    /** The same for QML: a list of rows, each a list of zvFormCell. */
    Q_INVOKABLE static QVariantList gridRows(const QVariantList& spans, int columns);
    /**
     * An entry's colours: accent while selected or hovered, with a border only while selected;
     * muted otherwise. The icon takes the entry's own colour when it gives a valid one (a colour
     * or a colour name).
     */
    Q_INVOKABLE static ZvNavItemLook navItemLook(bool selected, bool hovered, const QVariant& iconColor = {});
    /** Rich text of the text as a link inside running text: 0xFF4F46E5, 12 px, weight 600, underlined. */
    Q_INVOKABLE static QString linkSpan(const QString& text);
};
