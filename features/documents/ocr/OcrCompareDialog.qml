import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The body of the duplicate comparison: the file's reading beside the document it repeats, then
// "Annuler", "Voir l'existant" and "Importer comme nouveau", each closing with its choice.
Column {
    id: root

    property var fresh: []
    property var existing: []
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "ocrCompareDialog"
    width: parent ? parent.width : 720
    spacing: 20

    function finish(choice) {
        if (root.request)
            root.request.close(choice);
    }

    component CompareColumn: Rectangle {
        id: column
        property string mark
        property string title
        property color accent
        property color tint
        property var rows: []
        height: body.implicitHeight
        radius: 12
        color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F9FAFB"
        border.color: ZvTheme.border
        clip: true
        Column {
            id: body
            width: parent.width
            Rectangle {
                width: parent.width
                height: 44
                color: column.tint
                Row {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Rectangle {
                        width: 24; height: 24; radius: 12; color: column.accent
                        Text { anchors.centerIn: parent; text: column.mark; color: "white"; font.pixelSize: 12; font.weight: Font.Bold }
                    }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: column.title; color: column.accent; font.pixelSize: 14; font.weight: Font.Bold }
                }
            }
            Column {
                width: parent.width
                topPadding: 8; bottomPadding: 10
                Repeater {
                    model: column.rows
                    Row {
                        x: 14
                        width: column.width - 28
                        height: Math.max(30, value.implicitHeight + 12)
                        Text {
                            width: 90
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            font.pixelSize: 12; color: ZvTheme.textMuted
                        }
                        Text {
                            id: value
                            objectName: "ocrCompareValue"
                            width: parent.width - 90
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.value !== undefined && modelData.value !== null && String(modelData.value) !== "" ? modelData.value : "—"
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 13; font.weight: Font.DemiBold; color: ZvTheme.textPrimary
                        }
                    }
                }
            }
        }
    }

    // Side by side; one under the other where two columns would not leave their values room.
    Grid {
        id: sideBySide
        width: parent.width
        columns: width < 520 ? 1 : 2
        spacing: 16
        readonly property real cellWidth: columns === 1 ? width : (width - 16) / 2
        CompareColumn {
            objectName: "ocrCompareFresh"
            width: sideBySide.cellWidth
            mark: "N"; title: qsTr("Nouveau document")
            accent: "#7C3AED"; tint: ZvTheme.isDark ? "#2E1065" : "#EDE9FE"
            rows: root.fresh
        }
        CompareColumn {
            objectName: "ocrCompareExisting"
            width: sideBySide.cellWidth
            mark: "E"; title: qsTr("Document existant")
            accent: "#D97706"; tint: ZvTheme.isDark ? "#451A03" : "#FEF3C7"
            rows: root.existing
        }
    }

    Flow {
        width: parent.width
        layoutDirection: Qt.RightToLeft
        spacing: 8
        OcrGradientButton {
            objectName: "ocrCompareImport"
            label: qsTr("Importer comme nouveau")
            icon: "fa-solid fa-check"
            onClicked: root.finish("import")
        }
        ZvButton {
            objectName: "ocrCompareOpen"
            label: qsTr("Voir l'existant")
            icon: ZvIcons.solid(0xF08E)
            color: "#D97706"
            onClicked: root.finish("open")
        }
        ZvButton {
            objectName: "ocrCompareCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: root.finish("")
        }
    }
}
