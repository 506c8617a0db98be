import QtQuick
import QtQuick.Controls.Basic
import Orvantis.Ui
import Orvantis.Hr

// One day of the prestations sheet: the status swatch, the day, the code field with its suggestions and the hours.
// Each edit is handed to the state; leaving a field (or Enter) saves the line.
Rectangle {
    id: root

    required property int day
    required property string dayLabel
    required property bool weekend
    required property string code
    required property string hours
    required property string statusColor
    required property string statusLabel
    property HrPrestationsState sheet: null

    objectName: "hrPrestationLine"
    height: 44
    color: weekend ? (ZvTheme.isDark ? "#1AA78BFA" : "#FFFAF8FE") : "transparent"

    // Rolled-back or reloaded values reach the fields without breaking what the user is typing.
    onCodeChanged: if (codeField.text !== code) codeField.text = code
    onHoursChanged: if (hoursField.text !== hours) hoursField.text = hours

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 12
        spacing: 10

        Rectangle {
            objectName: "hrPrestationSwatch"
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 4
            color: root.statusColor.length > 0 ? root.statusColor : (ZvTheme.isDark ? "#FF475569" : "#FFE2E8F0")
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 160 } }
            ZvTooltip { text: root.statusLabel }
        }
        ZvLabel {
            width: 62
            anchors.verticalCenter: parent.verticalCenter
            text: root.dayLabel
            textStyle: ZvText.sm(root.weekend ? "#FFA78BFA" : ZvTheme.textMuted, Font.DemiBold)
        }
        TextField {
            id: codeField
            objectName: "hrPrestationCode"
            // Narrower on a phone, so that the unit keeps to the line.
            width: Math.max(52, Math.min(82, root.width - 12 - 16 - 62 - 62 - 4 * 10 - unit.implicitWidth - 12))
            height: 32
            text: root.code
            placeholderText: qsTr("Code")
            maximumLength: 8
            font.capitalization: Font.AllUppercase
            color: ZvTheme.textPrimary
            placeholderTextColor: ZvTheme.textFaint
            background: Rectangle { radius: 8; color: ZvTheme.inputBg; border.color: codeField.activeFocus ? ZvTheme.inputFocus : ZvTheme.inputBorder }
            onTextEdited: {
                const upper = text.toUpperCase()
                if (upper !== text) {
                    const at = cursorPosition
                    text = upper
                    cursorPosition = at
                }
                root.sheet.setCode(root.day, text)
            }
            onAccepted: focus = false
            onActiveFocusChanged: {
                if (activeFocus)
                    suggestions.open()
                else {
                    suggestions.close()
                    root.sheet.save(root.day)
                }
            }
            Popup {
                id: suggestions
                y: codeField.height + 2
                width: 250
                height: Math.min(230, list.contentHeight + 8)
                padding: 4
                focus: false
                closePolicy: Popup.NoAutoClose
                background: Rectangle { radius: 10; color: ZvTheme.surface; border.color: ZvTheme.border }
                ZvListView {
                    id: list
                    anchors.fill: parent
                    clip: true
                    model: root.sheet ? root.sheet.suggestions(codeField.text) : []
                    delegate: Rectangle {
                        required property var modelData
                        width: ListView.view.width
                        height: 28
                        radius: 6
                        color: pick.hovered ? ZvTheme.hover : "transparent"
                        Row {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Rectangle { width: 12; height: 12; radius: 3; color: modelData.color; anchors.verticalCenter: parent.verticalCenter }
                            ZvLabel { text: modelData.code; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Bold) }
                            ZvLabel { width: 180; elide: Text.ElideRight; text: qsTr(modelData.label); textStyle: ZvText.xs(ZvTheme.textMuted) }
                        }
                        // The code is typed in the field, which keeps the focus while the list is open: the list
                        // is no stop of its own for the keyboard.
                        ZvHover {
                            id: pick
                            anchors.fill: parent
                            tabStop: false
                            onTapped: {
                                codeField.text = modelData.code
                                root.sheet.setCode(root.day, modelData.code)
                                codeField.focus = false
                            }
                        }
                    }
                }
            }
        }
        TextField {
            id: hoursField
            objectName: "hrPrestationHours"
            width: 62
            height: 32
            text: root.hours
            placeholderText: qsTr("h")
            maximumLength: 5
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9.,]*/ }
            color: ZvTheme.textPrimary
            placeholderTextColor: ZvTheme.textFaint
            background: Rectangle { radius: 8; color: ZvTheme.inputBg; border.color: hoursField.activeFocus ? ZvTheme.inputFocus : ZvTheme.inputBorder }
            onTextEdited: root.sheet.setHours(root.day, text)
            onAccepted: root.sheet.save(root.day)
            onActiveFocusChanged: if (!activeFocus) root.sheet.save(root.day)
        }
        ZvLabel {
            id: unit
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("heures")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
}
