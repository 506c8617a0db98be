import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// A key's masked form on a small monospaced chip, with the button that copies it. The full key is never listed.
Row {
    id: root

    property var row: ({})
    property ApiKeysPageState pageState

    objectName: "apiKeyMasked"
    spacing: 4

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: masked.implicitWidth + 12
        height: masked.implicitHeight + 6
        radius: 6
        color: ZvTheme.surfaceAlt
        border.width: 1
        border.color: ZvTheme.border
        ZvLabel {
            id: masked
            objectName: "apiKeyMaskedText"
            anchors.centerIn: parent
            text: root.row.maskedKey || ""
            textStyle: ZvText.mono(ZvTheme.textPrimary, 11)
            maximumLineCount: 1
        }
    }
    ZvIconButton {
        objectName: "apiKeyCopyMasked"
        anchors.verticalCenter: parent.verticalCenter
        size: 26
        iconSize: 11
        icon: ZvIcons.regular(0xF0C5)
        tooltip: "Copier la clé masquée"
        onClicked: root.pageState.copyMasked(root.row.id)
    }
}
