import QtQuick
import Orvantis.Ui
import Orvantis.App

// The demo banner, full and compact, on the page background.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 32
    color: ZvTheme.pageBg

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16
        DemoBanner { width: parent.width }
        DemoBanner { width: parent.width; compact: true }
    }
}
