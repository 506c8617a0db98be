import QtQuick
import Orvantis.Ui

// The label above a form field: the text (French, translated when drawn), a red " *" when the
// field is required, an optional trailing component at the far right, and 6 below.
Item {
    id: root

    property string text
    property bool required: false
    property Component trailing: null

    objectName: "fieldLabel"
    implicitWidth: label.implicitWidth + (required ? star.implicitWidth : 0) + trailingRoom
    implicitHeight: Math.max(label.implicitHeight, trailingSlot.implicitHeight) + 6

    readonly property real trailingRoom: trailing ? trailingSlot.implicitWidth + 8 : 0

    ZvLabel {
        id: label
        objectName: "fieldLabelText"
        width: Math.max(0, Math.min(implicitWidth, root.width - root.trailingRoom - (star.visible ? star.implicitWidth : 0)))
        height: parent.height - 6
        text: qsTr(root.text)
        textStyle: ZvText.label(ZvFormStyle.fieldLabelColor(ZvTheme.isDark))
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    ZvLabel {
        id: star
        objectName: "fieldLabelRequired"
        visible: root.required
        x: label.width
        height: label.height
        text: " *"
        textStyle: ZvText.label("#FFEF4444")
    }
    ZvComponentSlot {
        id: trailingSlot
        objectName: "fieldLabelTrailing"
        anchors.right: parent.right
        y: (parent.height - 6 - height) / 2
        component: root.trailing
        fillWidth: false
        width: implicitWidth
        height: implicitHeight
    }
}
