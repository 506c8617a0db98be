import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The banner of a shop with a Peppol identity: the active pill, the sentence, the French compliance
// box for a French shop, and the identifier with its copy button and the date it became active.
Rectangle {
    id: root

    property PeppolSectionState section

    objectName: "peppolActiveHero"
    height: heroColumn.implicitHeight + 48
    radius: 20
    clip: true
    color: "transparent"
    // Drawn from the top left to the bottom right corner.
    ZvGradientBox {
        z: -1
        anchors.fill: parent
        radius: parent.radius
        gradient: ZvGradients.linear(["#FF4F46E5", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
    }

    // Three circles centred on the top-right corner, scaled with the banner's height.
    Repeater {
        model: [300, 200, 100]
        delegate: Rectangle {
            required property int modelData
            readonly property real r: modelData * root.height / 400
            x: root.width - r
            y: -r
            width: 2 * r
            height: 2 * r
            radius: r
            color: "transparent"
            border.width: 1
            border.color: "white"
            opacity: 0.1
        }
    }

    Column {
        id: heroColumn
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 16

        Item {
            width: parent.width
            height: Math.max(56, heroTexts.implicitHeight)
            Rectangle {
                id: heroTile
                width: 56
                height: 56
                radius: 16
                color: Qt.rgba(1, 1, 1, 0.18)
                ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF058); size: 24; color: "white" }
            }
            Column {
                id: heroTexts
                anchors.left: heroTile.right
                anchors.leftMargin: 16
                anchors.right: logo.left
                anchors.rightMargin: 12
                spacing: 6
                Rectangle {
                    width: activeRow.implicitWidth + 16
                    height: 22
                    radius: 11
                    color: Qt.rgba(1, 1, 1, 0.2)
                    Row {
                        id: activeRow
                        anchors.centerIn: parent
                        spacing: 6
                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; radius: 3; color: "white" }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Actif"); textStyle: ZvText.xs("white", 600) }
                    }
                }
                ZvLabel {
                    width: parent.width
                    text: qsTr("Vous êtes en ordre pour la facturation électronique")
                    wrapMode: Text.WordWrap
                    textStyle: ZvText.lg("white", 700)
                }
                ZvLabel {
                    width: parent.width
                    text: qsTr("Votre identifiant Peppol est actif. Vous pouvez envoyer et recevoir des documents en toute conformité.")
                    wrapMode: Text.WordWrap
                    textStyle: ZvText.sm(Qt.rgba(1, 1, 1, 0.85))
                }
            }
            ZvPeppolIcon { id: logo; anchors.right: parent.right; size: 40; tint: "white"; opacity: 0.6 }
        }

        Rectangle {
            objectName: "peppolFrenchBox"
            visible: root.section.french
            width: parent.width
            height: frenchColumn.implicitHeight + 24
            radius: 12
            color: "white"
            Column {
                id: frenchColumn
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 4
                ZvLabel { width: parent.width; text: qsTr("Solution compatible facturation électronique"); wrapMode: Text.WordWrap; textStyle: ZvText.sm("#FF312E81", 700) }
                ZvLabel {
                    width: parent.width
                    text: qsTr("Votre compte est raccordé à une plateforme agréée par l'État : réception, émission et e-reporting conformes à la réforme 2026.")
                    wrapMode: Text.WordWrap
                    textStyle: ZvText.xs("#FF4338CA")
                }
            }
        }

        Rectangle {
            width: parent.width
            height: idColumn.implicitHeight + 24
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.14)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.25)
            Column {
                id: idColumn
                x: 14
                y: 12
                width: parent.width - 28
                spacing: 6
                ZvLabel { text: qsTr("VOTRE IDENTIFIANT PEPPOL"); textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.75), 600) }
                Item {
                    width: parent.width
                    height: Math.max(32, idText.implicitHeight)
                    TextEdit {
                        id: idText
                        objectName: "peppolIdentifier"
                        anchors.left: parent.left
                        anchors.right: copy.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        readOnly: true
                        selectByMouse: true
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.WrapAnywhere
                        text: root.section.identifier
                        color: "white"
                        font.family: ZvText.mono().family
                        font.pixelSize: 18
                        font.bold: true
                        font.letterSpacing: 1
                    }
                    ZvIconButton {
                        id: copy
                        objectName: "peppolCopyIdentifier"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        size: 32
                        icon: ZvIcons.regular(0xF0C5)
                        iconColor: "white"
                        tooltip: qsTr("Copier")
                        onClicked: root.section.copyIdentifier()
                    }
                }
                ZvLabel {
                    objectName: "peppolActiveSince"
                    visible: text.length > 0
                    text: root.section.activeSince
                    textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.8))
                }
            }
        }
    }
}
