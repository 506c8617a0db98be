import QtQuick
import Orvantis.Ui

// A read-only field: the label (extra-small, muted) over the value, with an optional country
// flag at the right, aligned to the top.
Item {
    id: root

    property string label
    property string value
    // A country code for ZvFlag, or empty for none.
    property string flag

    objectName: "infoField"
    implicitWidth: 160
    implicitHeight: Math.max(texts.implicitHeight, flagItem.visible ? flagItem.implicitHeight : 0)

    Column {
        id: texts
        width: root.width - (flagItem.visible ? flagItem.width + 8 : 0)
        spacing: 2
        ZvLabel {
            objectName: "infoFieldLabel"
            width: parent.width
            text: root.label
            textStyle: ZvText.xs(ZvTheme.textMuted)
            elide: Text.ElideRight
        }
        ZvLabel {
            objectName: "infoFieldValue"
            width: parent.width
            text: root.value
            textStyle: ZvText.sm(ZvTheme.textPrimary)
            wrapMode: Text.Wrap
        }
    }
    ZvFlag {
        id: flagItem
        anchors.right: parent.right
        anchors.top: parent.top
        visible: root.flag.length > 0
        code: root.flag
    }
}
