import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// One small pill per language code; the pill of the signed-out screens' language is filled, and
// a tap on another switches the whole interface to it.
Item {
    id: root

    property var codes: ["en", "fr", "de", "nl"]

    implicitHeight: row.implicitHeight
    implicitWidth: row.implicitWidth

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Repeater {
            model: root.codes
            Rectangle {
                id: pill
                required property string modelData
                readonly property bool selected: AuthLocale.value === modelData
                objectName: "authLanguagePill_" + modelData
                width: code.implicitWidth + 20
                height: code.implicitHeight + 8
                radius: height / 2
                color: selected ? "#FF6366F1" : "transparent"
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: modelData.toUpperCase()

                function choose() {
                    AuthLocale.value = pill.modelData;
                }
                Keys.onReturnPressed: choose()
                Keys.onEnterPressed: choose()
                Keys.onSpacePressed: choose()

                ZvLabel {
                    id: code
                    anchors.centerIn: parent
                    text: pill.modelData.toUpperCase()
                    textStyle: ZvText.poppins(12, pill.selected ? "#FFFFFFFF" : Qt.rgba(1, 1, 1, pillHover.hovered ? 0.7 : 0.4), 0, 0, Font.Medium)
                }
                ZvHover {
                    id: pillHover
                    anchors.fill: parent
                    onTapped: pill.choose()
                }
                ZvAuthFocusRing {
                    shown: pill.activeFocus
                    targetRadius: pill.radius
                }
            }
        }
    }
}
