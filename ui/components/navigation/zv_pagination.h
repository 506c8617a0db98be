#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/**
 * The paging maths of ZvPagination, for QML (ZvPaging.pageCount(total, pageSize) and the rest).
 * Pages count from 1. A page size of 0 or below never divides: all rows then make one page. A
 * negative total counts as no rows. The page is shown as given: keeping it within 1 to the page
 * count is the caller's task (a stale page shows a first row above the last).
 */
class ZvPaging : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** The item of a page window that stands for the pages left out. */
    Q_PROPERTY(int gap READ gap CONSTANT)

public:
    using QObject::QObject;

    static constexpr int kGap = 0;
    [[nodiscard]] int gap() const { return kGap; }

    /** 1 without rows, otherwise the total divided by the page size, rounded up. */
    Q_INVOKABLE static int pageCount(int total, int pageSize);
    /** The first row shown (counted from 1), 0 without rows. */
    Q_INVOKABLE static int firstRow(int page, int pageSize, int total);
    /** The last row shown: page × page size, within 0 to the total. */
    Q_INVOKABLE static int lastRow(int page, int pageSize, int total);
    /**
     * The page window: page 1, the last page and the pages within 2 of the page, in order; a lone
     * left-out page is shown as its number, a longer run as one gap item.
     */
    Q_INVOKABLE static QVariantList range(int page, int pageCount);
    [[nodiscard]] static QList<int> window(int page, int pageCount);
};
