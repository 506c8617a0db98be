import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The review drawer of an imported document, sliding in from the right over a dimmed window: the
// header ("Réviser le document", "À revoir", close), then the source file in the PDF viewer beside
// (from 980 px) or above the document's editor in its review mode. Closing hands back whether the
// document was saved; validating the review closes it at once with true.
Item {
    id: root

    property int documentId: 0
    property string typeSlug: "purchases"
    readonly property alias drawerState: drawer
    readonly property ZvOverlayRequest request: parent && parent.overlayRequest !== undefined ? parent.overlayRequest : null
    readonly property real drawerWidth: DocumentReviewDrawerLayout.drawerWidth(width)
    readonly property bool stacked: DocumentReviewDrawerLayout.stacked(width)
    readonly property PdfZoomState zoom: drawer.zoomState
    readonly property int leaveDuration: 340
    property real progress: 0

    objectName: "documentReviewDrawer"

    function leave() {
        enter.stop();
        leaving.start();
    }
    function close() {
        if (request)
            request.close(drawer.changedFlag);
    }
    // The editor's save notification: validated, the review was marked done.
    function saved(validated) {
        drawer.changedFlag = true;
        if (validated && request)
            request.close(true);
    }

    NumberAnimation { id: enter; target: root; property: "progress"; to: 1; duration: 340; easing.type: Easing.OutCubic }
    NumberAnimation { id: leaving; target: root; property: "progress"; to: 0; duration: root.leaveDuration; easing.type: Easing.InCubic }
    Component.onCompleted: {
        enter.start();
        panel.forceActiveFocus();
    }

    DocumentReviewDrawerState {
        id: drawer
        objectName: "reviewDrawerState"
        context: AppServices.pageContext
        documentId: root.documentId
    }

    Connections {
        target: root.request
        function onEscapePressed() { root.close(); }
    }

    Rectangle {
        anchors.fill: parent
        color: "#73000000"
        opacity: root.progress
    }
    // The dimmed window takes the pointer but does not close the drawer.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: panel
        objectName: "reviewDrawerPanel"
        x: root.width - root.drawerWidth * root.progress
        width: root.drawerWidth
        height: root.height
        opacity: root.progress
        color: ZvTheme.pageBg
        clip: true
        focus: true
        Keys.onEscapePressed: root.close()

        MouseArea { anchors.fill: parent }

        Rectangle {
            id: header
            width: parent.width
            height: 72
            color: ZvTheme.surface
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
            Row {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 40
                spacing: 12
                ZvGradientBox {
                    width: 40
                    height: 40
                    radius: 10
                    gradient: ZvGradients.linear(["#FBBF24", "#F59E0B"], [], Qt.point(-1, -1), Qt.point(1, 1))
                    ZvIcon { anchors.centerIn: parent; icon: "fa-solid fa-triangle-exclamation"; size: 16; color: "white" }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 40 - badge.width - closeButton.width - 36
                    ZvLabel { text: qsTr("Réviser le document"); textStyle: ZvText.base(ZvTheme.textPrimary, 700) }
                    ZvLabel {
                        width: parent.width
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        text: qsTr("Importé automatiquement : vérifiez le fournisseur, les montants et la TVA.")
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
                ZvBadge {
                    id: badge
                    anchors.verticalCenter: parent.verticalCenter
                    size: ZvBadgeSize.Sm
                    variant: ZvBadgeVariant.Warning
                    icon: "fa-solid fa-circle-exclamation"
                    text: qsTr("À revoir")
                }
                ZvIconButton {
                    id: closeButton
                    objectName: "reviewDrawerClose"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 36
                    icon: ZvIcons.solid(0xF00D)
                    tooltip: qsTr("Fermer")
                    onClicked: root.close()
                }
            }
        }

        Item {
            id: bodyArea
            y: header.height
            width: parent.width
            height: parent.height - header.height

            // The source panel.
            Item {
                id: source
                objectName: "reviewSourcePanel"
                width: root.stacked ? bodyArea.width : bodyArea.width - editorPanel.width - 1
                height: root.stacked ? DocumentReviewDrawerLayout.sourceHeight(root.height) : bodyArea.height

                Rectangle {
                    id: sourceBar
                    width: parent.width
                    height: 44
                    color: ZvTheme.surface
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
                    ZvLabel {
                        objectName: "reviewSourceTitle"
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, sourceTools.x - 28)
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: drawer.paneTitle
                        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                    }
                    Row {
                        id: sourceTools
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        ZvIconButton { objectName: "reviewZoomOut"; size: 28; iconSize: 12; icon: "fa-solid fa-magnifying-glass-minus"; tooltip: qsTr("Zoom −"); enabled: root.zoom.zoomable; onClicked: root.zoom.zoomBy(-1) }
                        ZvLabel {
                            objectName: "reviewZoomPercent"
                            anchors.verticalCenter: parent.verticalCenter
                            text: DocumentPreviewLayout.percentText(root.zoom.effectiveZoom)
                            textStyle: ZvText.xs(ZvTheme.textSecondary, 600)
                        }
                        ZvIconButton { objectName: "reviewZoomIn"; size: 28; iconSize: 12; icon: "fa-solid fa-magnifying-glass-plus"; tooltip: qsTr("Zoom +"); enabled: root.zoom.zoomable; onClicked: root.zoom.zoomBy(1) }
                        Item { width: 4; height: 1 }
                        ZvIconButton { size: 28; iconSize: 12; icon: "fa-solid fa-arrows-left-right"; tooltip: qsTr("Largeur"); enabled: root.zoom.zoomable; onClicked: root.zoom.fit(PdfFitMode.Width) }
                        ZvIconButton { size: 28; iconSize: 12; icon: ZvIcons.solid(0xF065); tooltip: qsTr("Page entière"); enabled: root.zoom.zoomable; onClicked: root.zoom.fit(PdfFitMode.Page) }
                        ZvLabel {
                            objectName: "reviewPageCount"
                            visible: root.zoom.pageCount > 0
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: 6
                            text: DocumentReviewDrawerLayout.pageCountText(root.zoom.pageCount)
                            textStyle: ZvText.xs(ZvTheme.textMuted)
                        }
                    }
                }

                Rectangle {
                    y: sourceBar.height
                    width: parent.width
                    height: parent.height - sourceBar.height
                    color: ZvTheme.isDark ? "#0B1120" : "#F3F4F6"
                    clip: true
                    ZvSpinner { objectName: "reviewSourceLoading"; anchors.centerIn: parent; size: 24; strokeWidth: 2.5; visible: drawer.loading }
                    ZvLabel {
                        objectName: "reviewNoSource"
                        anchors.centerIn: parent
                        visible: !drawer.loading && drawer.sourceUrl.length === 0
                        text: qsTr("Aucun fichier source attaché.")
                        textStyle: ZvText.sm(ZvTheme.textMuted)
                    }
                    Repeater {
                        model: !drawer.loading && drawer.sourceUrl.length > 0 ? [drawer.sourceUrl] : []
                        delegate: DocumentPdfPagesView {
                            width: parent ? parent.width : 0
                            height: parent ? parent.height : 0
                            zoom: root.zoom
                            loader: drawer.loader
                        }
                    }
                }
            }

            Rectangle {
                x: root.stacked ? 0 : source.width
                y: root.stacked ? source.height : 0
                width: root.stacked ? bodyArea.width : 1
                height: root.stacked ? 1 : bodyArea.height
                color: ZvTheme.border
            }

            // The editor panel.
            Item {
                id: editorPanel
                objectName: "reviewEditorPanel"
                x: root.stacked ? 0 : bodyArea.width - width
                y: root.stacked ? source.height + 1 : 0
                width: root.stacked ? bodyArea.width : DocumentReviewDrawerLayout.editorWidth(root.width)
                height: root.stacked ? bodyArea.height - source.height - 1 : bodyArea.height
                // The document editor in its review mode, built afresh for another document (its key: "review-" and the id).
                Loader {
                    id: editorLoader
                    readonly property string key: root.documentId > 0 ? "review-" + root.documentId : ""
                    anchors.fill: parent
                    active: false
                    sourceComponent: DocumentFormPage {
                        objectName: "reviewEditor"
                        typeSlug: root.typeSlug
                        documentIdText: String(root.documentId)
                        reviewMode: true
                        onSaved: validated => root.saved(validated)
                        onCloseRequested: root.close()
                    }
                    onKeyChanged: {
                        active = false;
                        active = key.length > 0;
                    }
                    Component.onCompleted: active = key.length > 0
                }
            }
        }
    }
}
