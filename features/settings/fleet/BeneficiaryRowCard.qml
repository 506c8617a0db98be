import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// One beneficiary: avatar, name (with the founder badge), e-mail, the share field and the menu.
// The share field keeps what is typed; a text that is not a share from 0 to 100 is left as is.
Rectangle {
    id: root

    property var row: ({})

    signal percentEdited(string text)
    signal founderToggled()
    signal removed()

    objectName: "beneficiaryRow"
    height: Math.max(68, texts.implicitHeight + 24)
    radius: 14
    color: ZvTheme.surfaceAlt
    border.color: ZvTheme.border

    ZvAvatar {
        id: avatar
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        size: 40
        name: root.row.name || ""
        imageUrl: root.row.avatar || ""
    }
    Column {
        id: texts
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: percent.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        // The badge goes under the name when both do not fit.
        Flow {
            width: parent.width
            spacing: 8
            ZvLabel {
                objectName: "beneficiaryName"
                width: Math.min(implicitWidth, parent.width)
                text: root.row.name || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
            }
            ZvBadge {
                id: founderBadge
                objectName: "beneficiaryFounder"
                visible: root.row.founder === true
                text: qsTr("Fondateur")
                icon: ZvIcons.solid(0xF521)
                backgroundColor: ZvTheme.isDark ? "#336366F1" : "#FFE0E7FF"
                textColor: ZvTheme.isDark ? "#FFA5B4FC" : "#FF4338CA"
                size: ZvBadgeSize.Sm
            }
        }
        ZvLabel {
            width: parent.width
            text: root.row.email || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
    ZvTextField {
        id: percent
        objectName: "beneficiaryPercent"
        anchors.right: menu.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        dense: true
        alignment: Text.AlignRight
        suffixText: "%"
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        inputFilters: [ { filter: (t) => t.replace(/[^0-9.,]/g, "") } ]
        Component.onCompleted: text = root.row.percentText || "0"
        onChanged: (value) => root.percentEdited(value)
    }
    ZvDropdownMenu {
        id: menu
        objectName: "beneficiaryMenu"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        menuWidth: 220
        alignRight: true
        entries: [
            ZvMenuItem {
                label: root.row.founder ? qsTr("Retirer le statut fondateur") : qsTr("Marquer fondateur")
                icon: ZvIcons.solid(0xF521)
                onTriggered: root.founderToggled()
            },
            ZvMenuDivider { },
            ZvMenuItem { label: qsTr("Retirer"); icon: ZvIcons.solid(0xF235); danger: true; onTriggered: root.removed() }
        ]
        ZvIconButton {
            size: 32
            iconSize: 16
            icon: ZvIcons.solid(0xF142)
            iconColor: ZvTheme.textFaint
            onClicked: menu.open()
        }
    }
}
