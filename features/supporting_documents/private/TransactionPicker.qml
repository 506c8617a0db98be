import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SupportingDocuments

// The bank transaction picker: a search field, the candidates (skeletons, the error in red, "-" or the rows)
// in at most 176 px, and the chosen one with "Retirer". The owner keeps the choice and passes it back.
Column {
    id: root

    property PageContext context: null
    property var chosen: null
    property var amount: null
    property bool autofocus: false
    readonly property alias pickerState: picker
    signal chose(var row)

    objectName: "sdTxPicker"
    spacing: 8

    SupportingTxPickerState {
        id: picker
        context: root.context
        amount: root.amount
    }

    ZvSearchBar {
        objectName: "sdTxSearch"
        width: parent.width
        height: 40
        placeholder: qsTr("Rechercher (libellé, contrepartie...)")
        autofocus: root.autofocus
        debounce: 300
        onChanged: (text) => picker.search(text)
    }
    Flickable {
        objectName: "sdTxResults"
        width: parent.width
        height: Math.min(176, results.implicitHeight)
        contentHeight: results.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: results
            width: parent.width
            spacing: 4
            ZvSkeletonLines { visible: picker.loading; width: parent.width; lines: 3; lineHeight: 16 }
            Text {
                objectName: "sdTxError"
                visible: !picker.loading && picker.error.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: picker.error
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "#DC2626"
                font.pixelSize: 13
                topPadding: 8
                bottomPadding: 8
            }
            Text {
                visible: !picker.loading && picker.error.length === 0 && picker.results.length === 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "-"
                color: ZvTheme.textMuted
                topPadding: 8
                bottomPadding: 8
            }
            Repeater {
                model: !picker.loading && picker.error.length === 0 ? picker.results : []
                Rectangle {
                    id: txRow
                    required property var modelData
                    readonly property bool selected: root.chosen !== null && root.chosen !== undefined && root.chosen.id === modelData.id
                    objectName: "sdTxRow"
                    width: results.width
                    height: rowTexts.implicitHeight + 14
                    radius: 10
                    color: selected || rowHover.hovered ? (ZvTheme.isDark ? Qt.rgba(0.08, 0.72, 0.65, 0.14) : "#F0FDFA") : "transparent"
                    border.width: 1
                    border.color: selected ? "#14B8A6" : rowHover.hovered ? "#99F6E4" : ZvTheme.border
                    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                    ZvHover { id: rowHover; anchors.fill: parent; focusRadius: txRow.radius; onTapped: root.chose(txRow.modelData) }
                    Column {
                        id: rowTexts
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        Row {
                            width: parent.width
                            spacing: 8
                            Text { id: txAmount; text: txRow.modelData.amountText; color: txRow.modelData.positive ? "#059669" : "#DC2626"; font.pixelSize: 13; font.weight: Font.Bold }
                            Text { width: parent.width - txAmount.width - 8; text: txRow.modelData.meta; textFormat: Text.PlainText; elide: Text.ElideRight; color: ZvTheme.textSecondary; font.pixelSize: 12; anchors.baseline: txAmount.baseline }
                        }
                        Text {
                            visible: txRow.modelData.detail.length > 0
                            width: parent.width
                            text: txRow.modelData.detail
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: ZvTheme.textMuted
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "sdTxChosen"
        visible: root.chosen !== null && root.chosen !== undefined
        width: parent.width
        height: 44
        radius: 10
        color: ZvTheme.isDark ? Qt.rgba(0.08, 0.72, 0.65, 0.16) : "#CCFBF1"
        border.width: 1
        border.color: "#14B8A6"
        Row {
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Text {
                id: chosenAmount
                text: root.chosen ? root.chosen.amountText : ""
                color: root.chosen && root.chosen.positive ? "#059669" : "#DC2626"
                font.pixelSize: 13
                font.weight: Font.Bold
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                width: parent.width - chosenAmount.width - clear.width - 16
                text: root.chosen ? root.chosen.chosenLine : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: ZvTheme.textSecondary
                font.pixelSize: 12
                anchors.verticalCenter: parent.verticalCenter
            }
            ZvIconButton {
                id: clear
                objectName: "sdTxClear"
                size: 26
                iconSize: 11
                icon: ZvIcons.solid(0xF00D)
                tooltip: qsTr("Retirer")
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.chose(null)
            }
        }
    }
}
