import QtQuick
import QtQuick.Controls.Basic
import Orvantis.Ui
import Orvantis.Documents

// The large preview of a document over the window: a blurred, dimmed backdrop (a tap beside the panel
// cancels) and the panel with its header (title, number, zoom bar, "Télécharger", close), the
// pages, and its footer (the message, "Annuler" and the primary button). The keys + = - 0 and
// Control/Meta + wheel zoom, a pinch zooms, Escape cancels; while a confirmation runs nothing
// closes it.
Item {
    id: root

    property DocumentPreviewModalState modalState: null
    readonly property PdfZoomState zoom: modalState ? modalState.zoomState : null
    readonly property ZvOverlayRequest request: parent && parent.overlayRequest !== undefined ? parent.overlayRequest : null
    readonly property bool busy: modalState ? modalState.busy : false
    readonly property bool zoomable: zoom ? zoom.zoomable : false
    readonly property int leaveDuration: 200
    property real progress: 0

    objectName: "documentPreviewModal"

    function leave() {
        enter.stop();
        leaving.start();
    }

    NumberAnimation { id: enter; target: root; property: "progress"; to: 1; duration: 400; easing.type: Easing.OutCubic }
    NumberAnimation { id: leaving; target: root; property: "progress"; to: 0; duration: root.leaveDuration; easing.type: Easing.InCubic }
    Component.onCompleted: {
        enter.start();
        panel.forceActiveFocus();
    }

    Connections {
        target: root.modalState
        function onCloseRequested(result) {
            if (root.request)
                root.request.close(result);
        }
    }
    Connections {
        target: root.request
        function onEscapePressed() { root.modalState.handleKey(Qt.Key_Escape); }
    }

    // The page behind is blurred where the renderer affords it, and dimmed.
    ZvLayerBlur {
        anchors.fill: parent
        layerItem: root.parent
        deviation: 6
        opacity: Math.min(1, root.progress / 0.75)
    }
    Rectangle {
        objectName: "previewBackdrop"
        anchors.fill: parent
        color: "#99000000"
        opacity: Math.min(1, root.progress / 0.75)
    }
    MouseArea {
        objectName: "previewBarrier"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: root.modalState.cancel()
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: panel
        objectName: "previewPanel"
        x: DocumentPreviewLayout.leftInset(root.width)
        y: 16
        width: root.width - x - 16
        height: root.height - 32
        radius: 20
        color: ZvTheme.surface
        border.color: ZvTheme.border
        clip: true
        focus: true
        opacity: root.progress
        scale: 0.96 + 0.04 * root.progress

        Keys.onPressed: event => event.accepted = root.modalState.handleKey(event.key, event.modifiers, event.isAutoRepeat)

        // The panel keeps its own clicks from the barrier.
        MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = false }

        // Header.
        Item {
            id: header
            width: parent.width
            height: 64
            Row {
                id: titleRow
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, tools.x - 32)
                spacing: 12
                Rectangle {
                    width: 36
                    height: 36
                    radius: 10
                    color: ZvTheme.accentSoft
                    anchors.verticalCenter: parent.verticalCenter
                    ZvIcon { anchors.centerIn: parent; icon: "fa-solid fa-eye"; size: 15; color: ZvTheme.accent }
                }
                Column {
                    width: parent.width - 48
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel {
                        objectName: "previewTitle"
                        width: parent.width
                        elide: Text.ElideRight
                        text: root.modalState ? qsTr(root.modalState.title) : ""
                        textStyle: ZvText.base(ZvTheme.textPrimary, 600)
                    }
                    ZvLabel {
                        objectName: "previewNumber"
                        width: parent.width
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: root.modalState ? root.modalState.number : ""
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                }
            }
            Row {
                id: tools
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                DocumentPreviewModalZoomBar {
                    objectName: "previewZoomBar"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.zoom !== null && DocumentPreviewLayout.zoomBarShown(root.width, root.zoomable)
                    compact: root.width < 1024
                    zoom: root.zoom
                }
                ZvButton {
                    objectName: "previewDownload"
                    anchors.verticalCenter: parent.verticalCenter
                    variant: ZvButtonVariant.Outline
                    size: ZvButtonSize.Sm
                    icon: "fa-solid fa-download"
                    label: qsTr("Télécharger")
                    onClicked: root.modalState.download()
                }
                ZvIconButton {
                    objectName: "previewClose"
                    anchors.verticalCenter: parent.verticalCenter
                    size: 32
                    icon: ZvIcons.solid(0xF00D)
                    tooltip: qsTr("Annuler")
                    enabled: !root.busy
                    onClicked: root.modalState.cancel()
                }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
        }

        // Body.
        Rectangle {
            id: body
            objectName: "previewBody"
            y: header.height
            width: parent.width
            height: parent.height - header.height - footer.height
            color: ZvTheme.isDark ? ZvTheme.pageBg : "#F3F4F6"
            clip: true

            Loader {
                objectName: "previewViewer"
                anchors.fill: parent
                active: root.modalState !== null && root.modalState.showViewer
                sourceComponent: DocumentPdfPagesView {
                    zoom: root.zoom
                    loader: root.modalState.loader
                }
            }

            Flickable {
                id: fallbackScroll
                objectName: "previewFallback"
                anchors.fill: parent
                anchors.margins: 24
                visible: root.modalState !== null && root.modalState.showFallback
                contentWidth: width
                contentHeight: fallbackCard.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ZvScrollBar { }
                Rectangle {
                    id: fallbackCard
                    width: Math.min(640, fallbackScroll.width)
                    x: (fallbackScroll.width - width) / 2
                    height: fallbackLoader.height + 56
                    radius: 12
                    color: ZvTheme.surface
                    border.color: ZvTheme.border
                    Loader {
                        id: fallbackLoader
                        x: 28
                        y: 28
                        width: parent.width - 56
                        active: fallbackScroll.visible
                        sourceComponent: root.modalState ? root.modalState.fallback : null
                        onLoaded: {
                            const props = root.modalState.fallbackProperties;
                            for (const key in props)
                                item[key] = props[key];
                        }
                    }
                }
            }

            Column {
                objectName: "previewNotice"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: 10
                visible: root.modalState !== null && root.modalState.showNotice
                ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: "fa-solid fa-triangle-exclamation"; size: 34; color: "#F59E0B" }
                ZvLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Aperçu indisponible")
                    textStyle: ZvText.base(ZvTheme.textPrimary, 600)
                }
                ZvLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.modalState && root.modalState.confirmMode ? qsTr("Vous pouvez tout de même confirmer l'envoi.") : qsTr("Ouvrez le PDF avec le bouton ci-dessous.")
                    textStyle: ZvText.sm(ZvTheme.textMuted)
                }
            }

            Rectangle {
                objectName: "previewLoading"
                anchors.fill: parent
                visible: root.modalState !== null && root.modalState.showLoading
                color: body.color
                Column {
                    anchors.centerIn: parent
                    spacing: 12
                    ZvDotsLoader { anchors.horizontalCenter: parent.horizontalCenter }
                    ZvLabel { text: qsTr("Génération de l'aperçu…"); textStyle: ZvText.sm(ZvTheme.textMuted) }
                }
            }

            // Control or Meta + wheel zooms; without them the wheel reaches the pages.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: wheel => wheel.accepted = root.modalState.handleWheel(wheel.angleDelta.y, wheel.modifiers)
            }
            PinchHandler {
                target: null
                enabled: root.zoomable
                onActiveChanged: if (active) root.modalState.pinchStarted()
                onActiveScaleChanged: if (active) root.modalState.pinchUpdated(activeScale, 2)
            }
        }

        // Footer.
        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.max(64, message.implicitHeight + 28)
            Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
            ZvLabel {
                id: message
                objectName: "previewMessage"
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, buttons.x - 36)
                visible: text.length > 0
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.modalState ? root.modalState.message : ""
                textStyle: ZvText.sm(ZvTheme.textSecondary)
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZvButton {
                    objectName: "previewCancel"
                    variant: ZvButtonVariant.Ghost
                    label: qsTr("Annuler")
                    enabled: !root.busy
                    onClicked: root.modalState.cancel()
                }
                ZvButton {
                    objectName: "previewPrimary"
                    label: root.modalState ? qsTr(root.modalState.confirmLabel) : ""
                    icon: root.modalState && root.modalState.confirmIcon.length > 0 ? root.modalState.confirmIcon : ZvIcons.solid(0xF35D)
                    sending: root.busy
                    onClicked: root.modalState.primary()
                }
            }
        }
    }
}
