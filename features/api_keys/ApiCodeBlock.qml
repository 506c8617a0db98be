import QtQuick
import QtQuick.Controls.Basic as Controls
import Orvantis.Ui
import Orvantis.ApiKeys

// A dark code panel in both themes: the title in capitals with a copy button, the code in monospace, scrolling
// sideways when too wide.
Rectangle {
    id: root

    property string title
    property string code
    property color codeColor: "#E5E7EB"
    property ApiKeysPageState pageState

    implicitHeight: header.height + codeView.height + 20
    radius: 10
    color: "#111827"

    Item {
        id: header
        x: 12
        y: 6
        width: parent.width - 24
        height: 30
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title.toUpperCase()
            textStyle: ZvText.xxs("#9CA3AF", 600)
        }
        ZvIconButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            size: 26
            iconSize: 11
            icon: ZvIcons.regular(0xF0C5)
            iconColor: "#9CA3AF"
            tooltip: qsTr("Copier")
            onClicked: if (root.pageState) root.pageState.copyText(root.code, "")
        }
    }
    Flickable {
        id: codeView
        x: 12
        y: header.y + header.height
        width: parent.width - 24
        height: codeText.implicitHeight + 8
        contentWidth: codeText.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        TextEdit {
            id: codeText
            text: root.code
            readOnly: true
            selectByMouse: true
            font.family: "monospace"
            font.pixelSize: 11
            color: root.codeColor
        }
    }
}
