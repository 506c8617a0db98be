import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The zoom bar of the document preview: zoom out, the percentage (a tap fits the width), zoom in,
// then "Largeur" and "Page entière" (lit while their fit mode is on) and the page count. A compact
// bar shows the two fit modes by their icons alone, so the modal's title keeps its room.
Rectangle {
    id: bar

    required property PdfZoomState zoom
    property bool compact: false

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    radius: 8
    color: "transparent"
    border.color: ZvTheme.border

    component BarButton: Item {
        id: button
        property var icon: null
        property string label
        property string tooltip
        property bool lit: false
        property real fixedWidth: 0
        readonly property color ink: lit ? "#FF4F46E5" : ZvTheme.textMuted

        signal clicked()

        width: fixedWidth > 0 ? fixedWidth : content.implicitWidth + (label.length > 0 ? 20 : 0)
        height: 32

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: button.lit || hover.hovered ? ZvTheme.surface : "transparent"
            border.color: button.lit || hover.hovered ? ZvTheme.border : "transparent"
        }
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 6
            ZvIcon { visible: button.icon !== null; anchors.verticalCenter: parent.verticalCenter; icon: button.icon; size: 13; color: button.ink }
            ZvLabel {
                visible: button.label.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                textStyle: ZvText.xs(button.ink, 600)
            }
        }
        ZvHover {
            id: hover
            anchors.fill: parent
            onTapped: button.clicked()
        }
        ZvTooltip { text: button.tooltip }
    }

    Row {
        id: row
        x: 2
        y: 2
        BarButton { objectName: "zoomBarOut"; fixedWidth: 32; icon: "fa-solid fa-magnifying-glass-minus"; tooltip: qsTr("Zoom arrière"); onClicked: bar.zoom.zoomBy(-1) }
        BarButton {
            objectName: "zoomBarPercent"
            fixedWidth: 56
            label: DocumentPreviewLayout.percentText(bar.zoom.effectiveZoom)
            tooltip: qsTr("Largeur")
            onClicked: bar.zoom.fit(PdfFitMode.Width)
        }
        BarButton { objectName: "zoomBarIn"; fixedWidth: 32; icon: "fa-solid fa-magnifying-glass-plus"; tooltip: qsTr("Zoom avant"); onClicked: bar.zoom.zoomBy(1) }
        Rectangle { width: 9; height: 32; color: "transparent"; Rectangle { x: 4; y: 6; width: 1; height: 20; color: ZvTheme.border } }
        BarButton {
            objectName: "zoomBarWidth"
            icon: "fa-solid fa-arrows-left-right"
            label: bar.compact ? "" : qsTr("Largeur")
            fixedWidth: bar.compact ? 32 : 0
            tooltip: qsTr("Largeur")
            lit: bar.zoom.fitMode === PdfFitMode.Width
            onClicked: bar.zoom.fit(PdfFitMode.Width)
        }
        BarButton {
            objectName: "zoomBarPage"
            icon: ZvIcons.solid(0xF065)
            label: bar.compact ? "" : qsTr("Page entière")
            fixedWidth: bar.compact ? 32 : 0
            tooltip: qsTr("Page entière")
            lit: bar.zoom.fitMode === PdfFitMode.Page
            onClicked: bar.zoom.fit(PdfFitMode.Page)
        }
        ZvLabel {
            objectName: "zoomBarPages"
            visible: bar.zoom.pageCount > 0
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 8
            rightPadding: 8
            text: DocumentPreviewLayout.pageCountText(bar.zoom.pageCount)
            textStyle: ZvText.xs(ZvTheme.textMuted, 500)
        }
    }
}
