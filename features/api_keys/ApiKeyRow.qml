import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// One key as a card of the phone list: its name with the switch and the actions, then the masked key and the last
// use, then the permissions in a strip that scrolls sideways. The key of the secret on display is tinted green.
Rectangle {
    id: root

    property var row: ({})
    property ApiKeysPageState pageState

    objectName: "apiKeyCard"
    implicitHeight: content.implicitHeight + 28
    color: row.shown ? Qt.rgba(0x10 / 255, 0xB9 / 255, 0x81 / 255, ZvTheme.isDark ? 0.08 : 0.05) : "transparent"

    Column {
        id: content
        x: 16
        y: 14
        width: parent.width - 32
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(name.implicitHeight, status.implicitHeight, actions.implicitHeight)
            ApiKeyNameCell {
                id: name
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - status.width - actions.width - 16)
                row: root.row
            }
            ApiKeyStatusSwitch {
                id: status
                anchors.verticalCenter: parent.verticalCenter
                x: actions.x - width - 8
                row: root.row
                pageState: root.pageState
            }
            ApiKeyActions {
                id: actions
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width - width
                row: root.row
                pageState: root.pageState
            }
        }

        Flow {
            width: parent.width
            spacing: 12
            ApiKeyMaskedKey { row: root.row; pageState: root.pageState }
            ApiKeyLastUsed { height: 26; row: root.row }
        }

        Flickable {
            objectName: "apiKeyPermissionsStrip"
            width: parent.width
            height: permissions.implicitHeight
            contentWidth: permissions.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true
            ApiKeyPermissionsCell { id: permissions; row: root.row }
        }
    }
}
