# The dashboard's list cards: the card with its header and link, the hoverable row, rank label,
# empty state and loading skeleton, the ready-made rows (transaction, best seller, top customer,
# top zone) and their pictures (payment type box, product thumbnail, remote image) and stock bar.
orvantis_module_files(ui components/dashboard
  QML
    components/dashboard/ZvBestSellerRow.qml
    components/dashboard/ZvHoverName.qml
    components/dashboard/ZvInitialsBox.qml
    components/dashboard/ZvListCard.qml
    components/dashboard/ZvListCardHeader.qml
    components/dashboard/ZvListCardLink.qml
    components/dashboard/ZvListCardSkeleton.qml
    components/dashboard/ZvListEmpty.qml
    components/dashboard/ZvListRow.qml
    components/dashboard/ZvPaymentTypeBox.qml
    components/dashboard/ZvProductThumb.qml
    components/dashboard/ZvRankLabel.qml
    components/dashboard/ZvRemoteImage.qml
    components/dashboard/ZvStockBar.qml
    components/dashboard/ZvTopCustomerRow.qml
    components/dashboard/ZvTopZoneRow.qml
    components/dashboard/ZvTransactionRow.qml
  SOURCES
    components/dashboard/zv_dashboard_lists.cpp components/dashboard/zv_dashboard_lists.h
)
