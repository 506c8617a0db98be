import QtQuick
import Orvantis.Ui

// The editable label of an editor row: a borderless one-line field (255 characters at most) that commits
// when it loses the focus (Enter only drops the focus). A cleared field shows the default label again.
// Outside changes (a discard) show while the field is not being edited.
Rectangle {
    id: root

    property string value
    property string defaultLabel
    property bool readOnly: false
    property bool hovered: hover.pointerOver

    signal commit(string text)

    function _commit() {
        const typed = input.text;
        const trimmed = typed.trim();
        if (trimmed === value)
            return;
        if (trimmed.length === 0)
            input.text = defaultLabel;
        commit(typed);
    }

    implicitHeight: 32
    radius: 8
    color: input.activeFocus && !readOnly ? ZvTheme.surface : "transparent"
    border.width: readOnly ? 0 : (input.activeFocus || hovered ? 1 : 0)
    border.color: input.activeFocus ? "#FFA5B4FC" : ZvTheme.border

    onValueChanged: {
        if (!input.activeFocus && input.text !== value)
            input.text = value;
    }

    ZvHover {
        id: hover
        anchors.fill: parent
        cursorShape: root.readOnly ? -1 : Qt.IBeamCursor
    }
    TextInput {
        id: input
        objectName: "sidebarLabelInput"
        activeFocusOnTab: !root.readOnly
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        verticalAlignment: TextInput.AlignVCenter
        text: root.value
        maximumLength: 255
        readOnly: root.readOnly
        clip: true
        selectByMouse: !root.readOnly
        font.pixelSize: 14
        font.family: ZvText.sm().family
        color: root.readOnly ? ZvTheme.textMuted : ZvTheme.textPrimary
        selectionColor: "#FF6366F1"
        Keys.onReturnPressed: focus = false
        Keys.onEnterPressed: focus = false
        onActiveFocusChanged: {
            if (!activeFocus)
                root._commit();
        }
    }
}
