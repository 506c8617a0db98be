import QtQuick
import Orvantis.Ui

// The search box of list pages: magnifier, one-line input and, once text is typed, a clear button.
// changed(text) reports the text after the quiet delay (only the last text of a burst of edits),
// or "" at once after the clear button; submitted(text) reports it at once on Enter and leaves a
// pending report running. A pending report is dropped when the bar goes away.
Item {
    id: root

    property string placeholder
    /** The input's text; a page may set it (that is not reported). */
    property alias text: input.text
    /** Milliseconds of quiet before changed. */
    property int debounce: 300
    property bool autofocus: false
    /** Grey fill and no shadow while the bar does not have the focus. */
    property bool flat: false

    signal changed(string text)
    signal submitted(string text)

    readonly property bool focused: input.activeFocus
    readonly property zvSearchBarLook look: ZvSearchBarStyle.look(focused, flat, ZvTheme.isDark)
    readonly property alias input: input

    /** Empties the input, drops a pending report, reports "" and gives the focus back to the input. */
    function clear() {
        input.text = ""
        debouncer.cancel()
        root.changed("")
        input.forceActiveFocus()
    }

    objectName: "searchBar"
    implicitWidth: 280
    implicitHeight: 46
    activeFocusOnTab: false

    ZvSearchDebounce {
        id: debouncer
        objectName: "searchBarDebounce"
        delay: root.debounce
        onSettled: text => root.changed(text)
    }

    ZvBoxShadow {
        objectName: "searchBarShadow"
        visible: root.look.shadow
        anchors.fill: frame
        anchors.margins: -extent
        radius: frame.radius
        color: "#0D000000"
        offsetY: 1
        blur: 2
    }
    Rectangle {
        id: frame
        objectName: "searchBarFrame"
        anchors.fill: parent
        radius: 16
        color: root.look.fill
        border.color: root.look.border
        border.width: root.look.borderWidth
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Behavior on border.width { NumberAnimation { duration: 150 } }
    }

    ZvIcon {
        id: glyph
        objectName: "searchBarIcon"
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        icon: "search"
        size: 18
        color: ZvTheme.textFaint
    }

    TextInput {
        id: input
        objectName: "searchBarInput"
        x: glyph.x + glyph.width + 10
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, (clearButton.visible ? clearButton.x : root.width - 10) - x)
        clip: true
        focus: root.autofocus
        // A Tab stop, so that Tab reaches the input and goes on from it to what follows (not from the window's start).
        activeFocusOnTab: true
        selectByMouse: true
        inputMethodHints: Qt.ImhNoPredictiveText
        readonly property zvTextStyle textStyle: ZvText.sm(ZvTheme.textPrimary)
        font.family: textStyle.family
        font.pixelSize: textStyle.size
        font.weight: textStyle.weight
        color: textStyle.color
        selectionColor: ZvGradients.withOpacity("#FF4F46E5", 0.25)
        selectedTextColor: ZvTheme.textPrimary
        cursorDelegate: Rectangle {
            visible: input.cursorVisible
            width: 1.5
            color: "#FF4F46E5"
        }
        onTextEdited: debouncer.push(text)
        onAccepted: root.submitted(text)
        Component.onCompleted: {
            if (root.autofocus)
                forceActiveFocus()
        }

        ZvLabel {
            objectName: "searchBarPlaceholder"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: input.text.length === 0
            text: root.placeholder.length > 0 ? qsTr(root.placeholder) : ""
            textStyle: ZvText.sm(ZvTheme.textFaint)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    ZvHover {
        id: clearButton
        objectName: "searchBarClear"
        visible: input.text.length > 0
        x: root.width - 10 - width
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        onTapped: root.clear()
        // As a desktop line edit's clear button, no Tab stop: Tab goes from the input to what the search shows, and the
        // keyboard empties the input itself.
        tabStop: false
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Effacer")

        ZvIcon {
            objectName: "searchBarClearIcon"
            anchors.centerIn: parent
            icon: "cancel"
            size: 16
            color: clearButton.hovered ? ZvTheme.textSecondary : ZvTheme.textFaint
        }
    }
}
