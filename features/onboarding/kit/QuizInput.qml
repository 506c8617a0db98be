import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// The questionnaire's text field: an optional caption above, a translucent rounded box holding an
// optional leading part, the text, the show/hide button of a password and an optional trailing
// part, and an error line below. The border is red with an error, green when locked (read-only,
// confirmed), violet with the focus. value is the answer to show: it replaces the text only while
// the field does not have the focus, so a value filled from outside never overwrites typing.
// Every edit raises changed(text) (lower-cased first with lowerCase); Enter raises submitted(),
// and with inputAction "next" also moves the focus on.
Column {
    id: root

    property string label
    property string hint
    property string value
    property string error
    property bool locked: false
    property bool password: false
    property int keyboardType: Qt.ImhNone
    property bool autofocus: false
    property string inputAction: "next"
    property var validator: null
    property int maximumLength: 32767
    property Component leading: null
    property Component trailing: null
    property bool lowerCase: false
    property bool letterSpaced: false

    property bool obscured: true
    readonly property bool focused: input.activeFocus
    readonly property bool hasError: error.length > 0
    readonly property alias text: input.text
    readonly property alias input: input

    signal changed(string text)
    signal submitted()

    function focusInput() {
        input.forceActiveFocus(Qt.TabFocusReason);
    }
    function setText(text) {
        input.text = text;
    }
    function syncValue() {
        if (!input.activeFocus && input.text !== root.value)
            input.text = root.value;
    }

    onValueChanged: syncValue()
    onFocusedChanged: {
        if (!focused)
            syncValue();
    }
    spacing: 0

    QuizLabel {
        objectName: "quizInputLabel"
        visible: root.label.length > 0
        width: parent.width
        text: root.label
    }

    Item {
        id: box
        objectName: "quizInputBox"
        width: parent.width
        height: Math.max(input.implicitHeight + 27, 46)

        readonly property color borderColor: root.hasError ? "#EF4444" : (root.locked ? "#10B981" : (root.focused ? "#7C3AED" : QuizLooks.white(0.12)))

        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            radius: 12
            spread: 3
            color: root.focused && !root.locked ? Qt.rgba(0.486, 0.227, 0.929, 0.15) : "transparent"
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
        }
        Rectangle {
            id: frame
            objectName: "quizInputFrame"
            anchors.fill: parent
            radius: 12
            color: root.locked ? Qt.rgba(0.063, 0.725, 0.506, 0.08) : QuizLooks.white(0.06)
            border.width: 1.5
            border.color: box.borderColor
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
            Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 200 } }
        }

        Row {
            anchors.fill: parent

            Item {
                id: leadingPart
                width: leadingLoader.item ? leadingLoader.item.width + 14.4 : 0
                height: parent.height
                Loader {
                    id: leadingLoader
                    x: 14.4
                    anchors.verticalCenter: parent.verticalCenter
                    active: root.leading !== null
                    sourceComponent: root.leading
                }
            }
            Item {
                width: parent.width - x - toggle.width - trailingPart.width
                height: parent.height
                clip: true

                TextInput {
                    id: input
                    objectName: "quizInputText"
                    anchors.verticalCenter: parent.verticalCenter
                    x: root.leading ? 4 : 14.4
                    width: parent.width - x - (toggle.visible || trailingPart.active ? 4 : 14.4)
                    font.family: "Inter"
                    font.pixelSize: 14
                    font.letterSpacing: root.letterSpaced ? 1.0 : 0
                    color: "white"
                    selectionColor: Qt.rgba(0.486, 0.227, 0.929, 0.5)
                    selectedTextColor: "white"
                    readOnly: root.locked
                    selectByMouse: !(root.locked && root.password && root.obscured)
                    persistentSelection: false
                    echoMode: root.password && root.obscured ? TextInput.Password : TextInput.Normal
                    passwordCharacter: "•"
                    validator: root.validator
                    maximumLength: root.maximumLength
                    inputMethodHints: root.keyboardType | (root.lowerCase ? Qt.ImhPreferLowercase : Qt.ImhNone)
                        | (root.password && root.obscured ? (Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText) : Qt.ImhNone)
                    activeFocusOnTab: true
                    cursorDelegate: Rectangle {
                        width: 1
                        color: "white"
                        visible: input.cursorVisible
                    }
                    onTextEdited: {
                        if (root.lowerCase && text !== text.toLowerCase()) {
                            text = text.toLowerCase();
                            cursorPosition = text.length;
                        }
                        root.changed(text);
                    }
                    onAccepted: {
                        root.submitted();
                        if (root.inputAction === "next") {
                            const next = input.nextItemInFocusChain(true);
                            if (next && next !== input)
                                next.forceActiveFocus(Qt.TabFocusReason);
                        }
                    }
                    Component.onCompleted: text = root.value
                }
                ZvLabel {
                    objectName: "quizInputHint"
                    anchors.verticalCenter: parent.verticalCenter
                    x: input.x
                    width: input.width
                    visible: input.text.length === 0 && input.preeditText.length === 0
                    text: root.hint
                    textStyle: QuizLooks.qText(14.4, { color: QuizLooks.white(0.3) })
                    elide: Text.ElideRight
                }
            }
            Item {
                id: toggle
                objectName: "quizInputToggle"
                visible: root.password
                width: visible ? 36 : 0
                height: parent.height

                ZvIcon {
                    objectName: "quizInputToggleIcon"
                    anchors.centerIn: parent
                    icon: root.obscured ? "fa-regular fa-eye-slash" : "fa-regular fa-eye"
                    size: 16
                    color: QuizLooks.white(0.3)
                }
                ZvHover {
                    anchors.fill: parent
                    onTapped: root.obscured = !root.obscured
                }
                Accessible.role: Accessible.Button
                Accessible.name: root.obscured ? qsTr("Afficher le mot de passe") : qsTr("Masquer le mot de passe")
            }
            Item {
                id: trailingPart
                readonly property bool active: trailingLoader.item !== null
                width: trailingLoader.item ? trailingLoader.item.width + 12 : 0
                height: parent.height
                Loader {
                    id: trailingLoader
                    anchors.verticalCenter: parent.verticalCenter
                    active: root.trailing !== null
                    sourceComponent: root.trailing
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
        objectName: "quizInputError"
        visible: root.hasError
        width: parent.width
        text: root.error
        textStyle: QuizLooks.qText(11.5, { color: "#FFFFFF" })
        wrapMode: Text.Wrap
    }

    Component.onCompleted: {
        if (root.autofocus && !root.locked)
            input.forceActiveFocus(Qt.OtherFocusReason);
    }
}
