import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// What a dashboard card shows where its rows would be when their read failed (never "nothing there"): the failure
// and "Réessayer", which loads the dashboard again.
Column {
    id: root

    property DashboardController controller: null

    objectName: "dashboardCardFailed"
    spacing: 0
    bottomPadding: 16

    ZvListEmpty {
        width: root.width
        icon: ZvIcons.solid(0xF071)
        iconColor: "#EF4444"
        background: ZvTheme.isDark ? Qt.alpha("#EF4444", 0.15) : "#FEF2F2"
        message: "Chargement impossible"
    }
    DashboardRetryButton {
        objectName: "dashboardCardRetry"
        anchors.horizontalCenter: parent.horizontalCenter
        controller: root.controller
    }
}
