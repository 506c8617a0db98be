import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The colour panel of the terms editor: ten swatches and a hexadecimal field; a pick closes the
// holding popover with the colour text.
Column {
    id: root

    property var swatches: []

    function submitHex() {
        const picked = hex.pickedHex(hexField.text);
        if (picked.length > 0)
            ZvOverlay.close(picked);
    }

    objectName: "legalColorPanel"

    LegalTextEditorPanelState { id: hex }
    padding: 12
    spacing: 10
    width: 216

    ZvLabel { text: qsTr("Couleur du texte"); textStyle: ZvText.xs(ZvTheme.textPrimary, 600) }
    Flow {
        width: root.width - 24
        spacing: 6
        Repeater {
            model: root.swatches
            Rectangle {
                required property string modelData
                objectName: "legalSwatch_" + modelData
                width: 30
                height: 30
                radius: 6
                color: modelData
                border.width: swatchHover.hovered ? 2 : 1
                border.color: swatchHover.hovered ? "#FF6366F1" : ZvTheme.border
                ZvHover {
                    id: swatchHover
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onTapped: ZvOverlay.close(parent.modelData)
                }
            }
        }
    }
    Row {
        spacing: 6
        Rectangle {
            width: root.width - 24 - 38
            height: 32
            radius: 8
            color: ZvTheme.inputBg
            border.width: 1
            border.color: hexField.activeFocus ? ZvTheme.inputFocus : ZvTheme.inputBorder
            TextInput {
                id: hexField
                objectName: "legalHexField"
                activeFocusOnTab: true
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                verticalAlignment: TextInput.AlignVCenter
                text: "#000000"
                maximumLength: 7
                validator: RegularExpressionValidator { regularExpression: /[#0-9a-fA-F]*/ }
                font.family: ZvText.mono().family
                font.pixelSize: 12
                color: ZvTheme.textPrimary
                selectByMouse: true
                onAccepted: root.submitHex()
            }
        }
        LegalSquareButton {
            objectName: "legalHexApply"
            icon: ZvIcons.solid(0xF00C)
            tooltip: qsTr("Appliquer")
            active: true
            onTapped: root.submitHex()
        }
    }
}
