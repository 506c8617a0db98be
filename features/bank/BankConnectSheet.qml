import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The shell's bank connection sheet: the account type, the search, the status line and the banks; a tap on a bank
// opens its consent in the browser and follows it. Closes with true once a bank is linked.
Item {
    id: root

    readonly property alias state: st
    readonly property real windowHeight: root.Window.window ? root.Window.window.height : 800
    implicitWidth: 520
    implicitHeight: Math.max(360, windowHeight * 0.78 - 40)

    BankConnectSheetState {
        id: st
        objectName: "bankConnectSheetState"
        context: AppServices.pageContext
        onLinked: root.ZvOverlay.close(true)
    }
    Component.onDestruction: st.cancel()

    // The glass panel, 14 from the sheet's sides and bottom, that holds everything below.
    Rectangle {
        id: panel
        objectName: "bankSheetPanel"
        x: 14
        width: parent.width - 28
        height: parent.height - 14
        radius: 24
        color: ZvTheme.isDark ? "#F2131A33" : "#F7FFFFFF"
        border.width: 1
        border.color: ZvTheme.glassBorder

        Column {
            id: head
            x: 18
            y: 18
            width: parent.width - 36
            spacing: 12

            Column {
                spacing: 2
                ZvLabel { text: qsTr("Connecter une banque"); textStyle: ZvText.sans(ZvTheme.textPrimary, 15.5, 700) }
                ZvLabel { width: head.width; wrapMode: Text.Wrap; text: qsTr("Synchronisation CODA / Bank Sync via accès PSD2 sécurisé."); textStyle: ZvText.sans(ZvTheme.glassTextSecondary, 11.5) }
            }
            Row {
                width: parent.width
                spacing: 8
                Repeater {
                    model: [{ key: "business", label: qsTr("Professionnel") }, { key: "personal", label: qsTr("Personnel") }]
                    Rectangle {
                        id: segment
                        required property var modelData
                        readonly property bool selected: st.psuType === modelData.key
                        objectName: "bankSheetPsu_" + modelData.key
                        width: (head.width - 8) / 2
                        height: 38
                        radius: 12
                        color: ZvTheme.isDark ? "#14FFFFFF" : "#0A000000"
                        border.width: selected ? 0 : 1
                        border.color: ZvTheme.glassBorder
                        Rectangle {
                            anchors.fill: parent
                            radius: parent.radius
                            opacity: segment.selected ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 180 } }
                            color: "transparent"
                            // Drawn from the top left to the bottom right corner.
                            ZvGradientBox {
                                z: -1
                                anchors.fill: parent
                                radius: parent.radius
                                gradient: ZvGradients.linear(["#FF4F46E5", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
                            }
                        }
                        ZvLabel { anchors.centerIn: parent; text: segment.modelData.label; textStyle: ZvText.sans(segment.selected ? "white" : ZvTheme.textPrimary, 13, 600) }
                        ZvHover { anchors.fill: parent; focusRadius: 12; onTapped: st.psuType = segment.modelData.key }
                    }
                }
            }
            ZvSearchBar {
                objectName: "bankSheetSearch"
                width: parent.width
                placeholder: qsTr("Rechercher votre banque…")
                debounce: 0
                onChanged: (text) => st.query = text
            }
            Row {
                visible: st.message !== ""
                width: parent.width
                spacing: 8
                ZvDotsLoader { visible: st.isConnecting; anchors.verticalCenter: parent.verticalCenter }
                ZvLabel {
                    objectName: "bankSheetMessage"
                    width: parent.width - (st.isConnecting ? 40 : 0)
                    wrapMode: Text.Wrap
                    text: st.message
                    textStyle: ZvText.sans(st.isConnecting ? ZvTheme.glassTextSecondary : "#FFF43F5E", 12, 600)
                }
            }
        }

        Item {
            anchors.top: head.bottom
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            ZvDotsLoader { visible: st.loading; anchors.centerIn: parent }
            ZvListView {
                anchors.fill: parent
                visible: !st.loading
                clip: true
                model: st.banks
                delegate: Item {
                    id: bankRow
                    required property var modelData
                    readonly property bool running: st.isConnecting && st.connecting === modelData.sentName
                    readonly property bool rowEnabled: !st.isConnecting || running
                    objectName: "bankSheetRow"
                    width: ListView.view.width
                    height: 56
                    opacity: rowEnabled ? 1 : 0.45
                    Rectangle { anchors.fill: parent; anchors.leftMargin: 10; anchors.rightMargin: 10; radius: 12; color: rowHover.pointerOver && bankRow.rowEnabled ? (ZvTheme.isDark ? "#14FFFFFF" : "#FFF3F4F6") : "transparent" }
                    Rectangle {
                        id: tile
                        x: 18
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36
                        height: 36
                        radius: 10
                        color: bankRow.modelData.color
                        clip: true
                        Image {
                            id: logo
                            anchors.fill: parent
                            anchors.margins: 6
                            visible: bankRow.modelData.logo !== "" && status === Image.Ready
                            source: bankRow.modelData.logo
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                        }
                        ZvLabel { visible: !logo.visible; anchors.centerIn: parent; text: bankRow.modelData.initials; textStyle: ZvText.sans("white", 11, 800) }
                    }
                    Column {
                        anchors.left: tile.right
                        anchors.leftMargin: 12
                        anchors.right: trail.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        ZvLabel { width: parent.width; elide: Text.ElideRight; text: bankRow.modelData.name; textStyle: ZvText.sans(ZvTheme.textPrimary, 13, 600) }
                        ZvLabel { text: bankRow.modelData.country; textStyle: ZvText.sans(ZvTheme.textSecondary, 10.5) }
                    }
                    Item {
                        id: trail
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        height: 20
                        ZvIcon { visible: !bankRow.running; anchors.centerIn: parent; icon: ZvIcons.solid(0xF054); size: 12; color: ZvTheme.textMuted }
                        ZvDotsLoader { visible: bankRow.running; anchors.centerIn: parent }
                    }
                    ZvHover { id: rowHover; anchors.fill: parent; focusRadius: 12; active: bankRow.rowEnabled && !bankRow.running; onTapped: st.connectRow(bankRow.modelData.index) }
                }
            }
        }
    }
}
