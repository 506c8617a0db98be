import QtQuick
import QtQuick.Controls.Basic
import Orvantis.App
import Orvantis.Ui

// The verification card's compact one-line input: a white box, violet with a ring while
// focused; numeric inputs keep only digits, ".", "," and "-".
Rectangle {
    id: root

    property alias text: field.text
    property string placeholder
    property bool numeric: false
    property int alignment: Text.AlignLeft
    property var trailingIcon: null
    property color trailingColor: "#7C3AED"
    readonly property alias inputFocused: field.activeFocus
    readonly property alias input: field
    signal edited(string text)

    implicitHeight: 30
    implicitWidth: 120
    radius: 8
    color: ZvTheme.inputBg
    border.width: 1
    border.color: field.activeFocus ? "#8B5CF6" : ZvTheme.inputBorder
    Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

    Rectangle {
        visible: field.activeFocus
        anchors.fill: parent
        anchors.margins: -3
        radius: 11
        color: "transparent"
        border.width: 3
        border.color: "#338B5CF6"
    }

    TextField {
        id: field
        anchors.fill: parent
        anchors.rightMargin: trailing.visible ? 24 : 0
        leftPadding: 8; rightPadding: 8; topPadding: 0; bottomPadding: 0
        background: null
        font.pixelSize: 12
        color: ZvTheme.textPrimary
        placeholderText: root.placeholder
        placeholderTextColor: ZvTheme.textFaint
        horizontalAlignment: root.alignment
        verticalAlignment: TextInput.AlignVCenter
        inputMethodHints: root.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        validator: root.numeric ? numericValidator : null
        onTextEdited: root.edited(text)
    }
    RegularExpressionValidator { id: numericValidator; regularExpression: /[0-9.,\-]*/ }
    ZvIcon {
        id: trailing
        visible: ZvIcons.glyphOf(root.trailingIcon).valid
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        icon: root.trailingIcon
        size: 12
        color: root.trailingColor
    }
}
