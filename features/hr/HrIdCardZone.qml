import QtQuick
import Orvantis.Ui

// One image zone of the identity-card section: its caption, a 120 px box framed by a dashed outline showing a
// spinner, the image, a placeholder or the PDF mark, then "Réessayer" after a failed fetch and the side's error.
// While the side uploads the box is dimmed under a spinner and takes no click.
Column {
    id: root

    property string label
    property var side: ({})

    signal pick
    signal retry

    spacing: 6

    ZvLabel { text: root.label; textStyle: ZvText.xs(ZvTheme.textSecondary, Font.DemiBold) }

    Item {
        id: box
        objectName: "hrCardBox"
        width: parent.width
        height: 120

        // The dashed outline: 1.5 px in the border colour, radius 12, inset by half the stroke, 5 px dashes every
        // 9 px; drawn again only when its colour or size changes.
        Canvas {
            id: outline
            anchors.fill: parent
            property color stroke: ZvTheme.border
            onStrokeChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                const i = 0.75, r = 12, w = width - 1.5, h = height - 1.5;
                ctx.strokeStyle = stroke;
                ctx.lineWidth = 1.5;
                ctx.setLineDash([5 / 1.5, 4 / 1.5]);
                ctx.beginPath();
                ctx.roundedRect(i, i, w, h, r, r);
                ctx.stroke();
            }
        }

        Item {
            anchors.fill: parent
            anchors.margins: 3
            opacity: root.side.uploading ? 0.6 : 1
            clip: true

            ZvSpinner { anchors.centerIn: parent; visible: root.side.content === "loading"; size: 26 }

            Image {
                id: picture
                objectName: "hrCardImage"
                anchors.fill: parent
                visible: root.side.content === "image" && status !== Image.Error
                source: root.side.content === "image" ? root.side.source : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }

            Column {
                anchors.centerIn: parent
                spacing: 6
                readonly property bool broken: root.side.content === "image" && picture.status === Image.Error
                visible: root.side.content === "missing" || root.side.content === "empty" || root.side.content === "pdf" || broken
                ZvIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 22
                    color: ZvTheme.textMuted
                    icon: root.side.content === "pdf" ? ZvIcons.solid(0xF1C1) : root.side.content === "empty" ? ZvIcons.solid(0xF0EE) : ZvIcons.solid(0xF03E)
                }
                ZvLabel {
                    objectName: "hrCardPlaceholder"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.side.content === "pdf" ? qsTr("Document PDF") : root.side.content === "empty" ? qsTr("Glissez ou cliquez") : qsTr("Aperçu indisponible")
                    textStyle: ZvText.xs(ZvTheme.textMuted, Font.DemiBold)
                }
            }
        }

        ZvSpinner { anchors.centerIn: parent; visible: root.side.uploading === true; size: 26 }

        ZvHover {
            anchors.fill: parent
            focusRadius: 12
            active: root.side.uploading !== true
            onTapped: root.pick()
        }
    }

    ZvButton {
        visible: root.side.retry === true
        variant: ZvButtonVariant.Link
        size: ZvButtonSize.Sm
        label: qsTr("Réessayer")
        onClicked: root.retry()
    }
    ZvLabel {
        visible: (root.side.error || "").length > 0
        width: parent.width
        wrapMode: Text.WordWrap
        text: root.side.error || ""
        textStyle: ZvText.xs("#FFDC2626")
    }
}
