import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// One offered document type: its icon, its name and its flow ("Vente", "Achat", "Autre"), a
// circle-check when selected.
Rectangle {
    id: root

    required property var type
    property bool selected: false
    signal tapped

    objectName: "ocrTypeCard" + type.id
    height: 64
    radius: 12
    border.width: 2
    border.color: selected ? "#C4B5FD" : hover.hovered ? "#D1D5DB" : ZvTheme.border
    color: selected ? (ZvTheme.isDark ? "#2E1065" : "#F5F3FF") : ZvTheme.surface

    // An unselected card under the pointer lifts on a soft shadow.
    ZvBoxShadow {
        objectName: "ocrTypeCardShadow"
        z: -1
        anchors.fill: parent
        anchors.margins: -extent
        radius: parent.radius
        color: !root.selected && hover.hovered ? "#1A0F172A" : "transparent"
        offsetY: 4
        blur: 12
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
    }

    Rectangle {
        visible: root.selected
        anchors.fill: parent
        anchors.margins: -3
        radius: 15
        color: "transparent"
        border.width: 2
        border.color: "#408B5CF6"
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        spacing: 10
        width: parent.width - 24
        Rectangle {
            width: 38; height: 38; radius: 10
            color: root.selected ? "#EDE9FE" : ZvTheme.surfaceAlt
            ZvIcon { anchors.centerIn: parent; icon: OcrLooks.typeIcon(root.type); size: 16; color: root.selected ? "#7C3AED" : ZvTheme.textSecondary }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 38 - 10 - (check.visible ? 26 : 0)
            Text {
                width: parent.width
                text: root.type.name
                elide: Text.ElideRight
                font.pixelSize: 14; font.weight: Font.DemiBold
                color: root.selected ? "#6D28D9" : ZvTheme.textPrimary
            }
            Text {
                text: root.type.partyKind === "customer" ? qsTr("Vente") : root.type.partyKind === "supplier" ? qsTr("Achat") : qsTr("Autre")
                font.pixelSize: 12
                color: ZvTheme.textMuted
            }
        }
        ZvIcon { id: check; visible: root.selected; anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-circle-check"; size: 16; color: "#7C3AED" }
    }
    ZvHover { id: hover; anchors.fill: parent; onTapped: root.tapped() }
}
