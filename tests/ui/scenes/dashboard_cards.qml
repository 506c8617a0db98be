import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Dashboard

// The today, agenda and financing cards over the data controller, against the stand-in (signed in).
Rectangle {
    implicitHeight: width < 768 ? 5000 : 3300
    color: ZvTheme.pageBg

    DashboardController {
        id: controller
        context: AppServices.pageContext
    }

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 20
        DashboardCardTile { width: parent.width; tileId: "today-tasks"; controller: controller }
        DashboardCardTile { width: parent.width; tileId: "agenda-events"; controller: controller }
        DashboardCardTile { width: parent.width; tileId: "credits"; controller: controller }
        DashboardCardTile { width: parent.width; tileId: "payment-plans"; controller: controller }
        DashboardCardTile { width: parent.width; tileId: "monthly-expenses"; controller: controller }
        DashboardCardTile { width: parent.width; tileId: "additional"; controller: controller }
        DashboardCardTile { width: parent.width; tileId: "top-customers"; controller: controller }
        DashboardCardTile { width: parent.width; tileId: "top-postal-codes"; controller: controller }
    }
}
