import QtQuick
import Orvantis.Ui
import Orvantis.CashReceipts

// The operation type of a register row as a pill: the type's label in its colours or, when the list does not name
// the type, "Entrée" or "Sortie" by the amount's sign with a tooltip saying the form shows the exact type.
Item {
    id: root

    property string type
    property string label
    property bool guessed: false
    readonly property var colours: CashReceiptsUi.typeColours(type, ZvTheme.isDark)

    // Its natural width, never the width it was given: a width read back into it would keep the pill at its first
    // label's width (the next language's longer label cut for good).
    implicitWidth: text.implicitWidth + 20
    implicitHeight: 22

    Rectangle {
        id: pill
        objectName: "cashReceiptTypeBadge"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(text.implicitWidth + 20, root.width > 0 ? root.width : 1000)
        height: 22
        radius: 11
        color: root.colours.background
        ZvLabel {
            id: text
            x: 10
            width: parent.width - 20
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            elide: Text.ElideRight
            maximumLineCount: 1
            textStyle: ZvText.xs(root.colours.text, Font.DemiBold)
        }
        ZvTooltip { text: root.guessed ? qsTr("Type d'opération exact visible à l'ouverture du reçu.") : "" }
    }
}
