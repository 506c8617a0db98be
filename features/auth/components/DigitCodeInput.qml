import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// A row of one-digit boxes for a confirmation code. The focus moves from box to box as digits
// arrive, a pasted code spreads over the boxes, Backspace in an empty box goes back one;
// changed(code) follows every change and completed(code) every change that fills all boxes.
// The rules live in DigitCodeInputState; this draws the boxes and forwards what the user does.
Item {
    id: root

    property int length: 6
    property color accent: "#FF7C3AED"
    property bool error: false
    property bool success: false
    property bool autofocus: true
    readonly property string value: codeState.value
    readonly property alias codeState: codeState
    readonly property real gap: width < 300 ? 6 : 10
    readonly property real boxWidth: Math.min(52, (width - gap * (length - 1)) / length)

    signal changed(string code)
    signal completed(string code)

    function clear() {
        codeState.clear();
    }
    function focusBox(index) {
        const box = boxes.itemAt(index);
        if (box)
            box.input.forceActiveFocus();
    }

    implicitWidth: 52 * length + 10 * (length - 1)
    implicitHeight: 56

    DigitCodeInputState {
        id: codeState
        length: root.length
        onChanged: (code) => root.changed(code)
        onCompleted: (code) => root.completed(code)
        onFocusRequested: (index) => root.focusBox(index)
        onDigitsChanged: {
            for (let i = 0; i < boxes.count; ++i) {
                const box = boxes.itemAt(i);
                if (box && box.input.text !== codeState.digits[i]) {
                    box.input.text = codeState.digits[i];
                    box.input.cursorPosition = box.input.text.length;
                }
            }
        }
    }

    Row {
        id: row
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: root.gap

        Repeater {
            id: boxes
            model: root.length

            Rectangle {
                id: box
                objectName: "digitBox" + index
                required property int index
                readonly property alias input: input
                readonly property bool focused: input.activeFocus

                width: root.boxWidth
                height: root.height
                radius: 10
                color: Qt.rgba(1, 1, 1, focused ? 0.12 : 0.06)
                border.width: focused || root.error ? 2 : 1
                border.color: root.error ? "#FFEF4444" : (focused || root.success ? root.accent : Qt.rgba(1, 1, 1, 0.15))
                Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

                TextInput {
                    id: input
                    objectName: "digitInput" + box.index
                    anchors.fill: parent
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    color: "#FFFFFFFF"
                    selectionColor: root.accent
                    font.family: "Poppins"
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    inputMethodHints: Qt.ImhDigitsOnly
                    activeFocusOnTab: true
                    clip: true
                    Accessible.name: (box.index + 1) + " / " + root.length

                    onTextEdited: codeState.edit(box.index, text)
                    onActiveFocusChanged: if (activeFocus) codeState.focusBox(box.index)
                    Keys.onPressed: (event) => {
                        codeState.keyPressed(box.index, event.key, event.isAutoRepeat);
                        event.accepted = false;
                    }
                }
            }
        }
    }

    // The first box takes the focus once the boxes are laid out, unless they have gone by then (a screen left at once).
    Component.onCompleted: if (root.autofocus) ZvLater.call(root, () => root.focusBox(0))
}
