import QtQuick
import Orvantis.Ui

// The text field of the signed-out screens, white on glass: an optional label above, a 46 high box
// with an optional icon, the input and, on a password field with showToggle, a visibility button;
// an error text in light red below, which also turns the border red (2 px) whether focused or not.
// The label and the error are French source texts translated when drawn; the hint is shown as
// given. Enter raises submitted(text); with textInputAction "next" it also moves the focus on.
// The visibility button is not reached with Tab, so Tab goes from field to field.
Column {
    id: root

    property string label
    property string hint
    property var icon: null
    property alias text: input.text
    property bool password: false
    property bool showToggle: false
    property int keyboardType: Qt.ImhNone
    property string textInputAction
    property string errorText
    property bool autofocus: false

    readonly property alias input: input
    readonly property bool obscured: password && !revealed
    readonly property bool focused: input.activeFocus
    readonly property bool hasError: errorText.length > 0
    property bool revealed: false

    signal submitted(string text)

    function focusInput() {
        input.forceActiveFocus(Qt.TabFocusReason);
    }

    spacing: 0

    ZvLabel {
        objectName: "authFieldLabel"
        visible: root.label.length > 0
        width: parent.width
        text: qsTr(root.label)
        textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.9), 0, 0, 500)
        elide: Text.ElideRight
    }
    Item {
        visible: root.label.length > 0
        width: 1
        height: 8
    }

    Item {
        id: box
        objectName: "authFieldBox"
        width: parent.width
        height: 46

        readonly property bool lit: root.focused || root.hasError
        property alias borderColor: frame.border.color
        property alias borderWidth: frame.border.width
        property alias fillColor: frame.color

        // The soft white halo of the focused field.
        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            radius: ZvRadius.rBase
            spread: 4
            color: box.lit ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
        }
        Rectangle {
            id: frame
            anchors.fill: parent
            radius: ZvRadius.rBase
            color: box.lit ? Qt.rgba(1, 1, 1, 0.15) : Qt.rgba(1, 1, 1, 0.08)
            border.width: root.hasError ? 2 : 1
            border.color: root.hasError ? "#F87171" : (box.lit ? Qt.rgba(1, 1, 1, 0.3) : Qt.rgba(1, 1, 1, 0.15))
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
            Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
        }

        Row {
            anchors.fill: parent
            spacing: 0

            Item {
                width: icon.visible ? 12 : 16
                height: parent.height
            }
            ZvIcon {
                id: icon
                objectName: "authFieldIcon"
                visible: glyph.valid
                anchors.verticalCenter: parent.verticalCenter
                icon: root.icon
                size: 16
                color: Qt.rgba(1, 1, 1, 0.6)
            }
            Item {
                visible: icon.visible
                width: 8
                height: parent.height
            }
            Item {
                width: parent.width - x - trailing.width
                height: parent.height
                clip: true

                TextInput {
                    id: input
                    objectName: "authFieldInput"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    font.family: "Poppins"
                    font.pixelSize: 14
                    color: "white"
                    selectionColor: Qt.rgba(0.55, 0.36, 0.96, 0.6)
                    selectedTextColor: "white"
                    selectByMouse: true
                    echoMode: root.obscured ? TextInput.Password : TextInput.Normal
                    passwordCharacter: "•"
                    inputMethodHints: root.keyboardType | (root.obscured ? (Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText) : Qt.ImhNone)
                    activeFocusOnTab: true
                    cursorDelegate: Rectangle {
                        width: 1
                        color: "white"
                        visible: input.cursorVisible
                    }
                    onAccepted: {
                        root.submitted(text);
                        if (root.textInputAction === "next") {
                            const next = input.nextItemInFocusChain(true);
                            if (next && next !== input)
                                next.forceActiveFocus(Qt.TabFocusReason);
                        }
                    }
                }
                ZvLabel {
                    objectName: "authFieldHint"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    visible: input.text.length === 0 && input.preeditText.length === 0
                    text: root.hint
                    textStyle: ZvText.poppins(14, Qt.rgba(1, 1, 1, 0.5))
                    elide: Text.ElideRight
                }
            }
            Item {
                id: trailing
                width: toggle.visible ? 44 : 12
                height: parent.height

                Item {
                    id: toggle
                    objectName: "authFieldToggle"
                    visible: root.password && root.showToggle
                    anchors.centerIn: parent
                    width: 32
                    height: 32

                    Rectangle {
                        anchors.fill: parent
                        radius: 16
                        color: Qt.rgba(1, 1, 1, toggleHover.pressed ? 0.12 : (toggleHover.hovered ? 0.06 : 0))
                    }
                    ZvIcon {
                        objectName: "authFieldToggleIcon"
                        anchors.centerIn: parent
                        icon: root.obscured ? "fa-regular fa-eye" : "fa-regular fa-eye-slash"
                        size: 16
                        color: Qt.rgba(1, 1, 1, 0.6)
                    }
                    ZvHover {
                        id: toggleHover
                        anchors.fill: parent
                        tabStop: false
                        onTapped: { root.revealed = !root.revealed; }
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: root.obscured ? qsTr("Afficher le mot de passe") : qsTr("Masquer le mot de passe")
                }
            }
        }
    }

    Item {
        visible: root.hasError
        width: 1
        height: 4
    }
    ZvLabel {
        objectName: "authFieldError"
        visible: root.hasError
        width: parent.width
        text: qsTr(root.errorText)
        textStyle: ZvText.poppins(12, "#F87171")
        wrapMode: Text.Wrap
    }

    Component.onCompleted: {
        if (root.autofocus)
            input.forceActiveFocus(Qt.OtherFocusReason);
    }
}
