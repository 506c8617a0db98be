import QtQuick
import Orvantis.Ui
import Orvantis.App

// The brand row at the top of the sidebar: the logo sliding to the centre as the sidebar
// collapses, and the wordmark fading out. Tappable (collapse toggle) only when tappable.
Item {
    id: root
    property real progress: 0
    // Whether a tap on the brand does anything (it folds the sidebar, not in the drawer).
    property bool tappable: false
    signal tapped()

    implicitHeight: 32 + 12

    Item {
        id: content
        width: parent.width
        height: 32
        scale: tap.hovered ? 1.05 : 1
        Behavior on scale { NumberAnimation { duration: 150 } }

        Image {
            objectName: "brandLogo"
            width: 32
            height: 32
            x: (content.width - 32) / 2 * root.progress
            source: ZvAuthKit.logoUrl
            sourceSize: Qt.size(64, 64)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        SidebarFadingText {
            x: 44
            width: Math.max(0, content.width - 44)
            height: 32
            progress: root.progress
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Orvantis")
                textStyle: ZvText.wordmark(ZvTheme.brandText)
            }
        }
        ZvHover {
            id: tap
            objectName: "brandTap"
            anchors.fill: parent
            active: root.tappable
            onTapped: root.tapped()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ZvTheme.sidebarDivider
    }
}
