import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Peppol

// The details of one e-invoice, sliding in from the right over a dimmed window: counterparty and status, the key facts,
// a duplicate warning, the lines, the totals and the network history; the footer offers the PDF, the created document
// and the import. Everything a sender wrote is shown as plain text.
Item {
    id: root

    property var pageState: null
    property var document
    property bool incoming: true
    property bool canImport: false
    property bool canOpenDocument: false
    property bool importing: false
    property bool showDuplicates: false
    readonly property ZvOverlayRequest request: parent && parent.overlayRequest !== undefined ? parent.overlayRequest : null
    readonly property real drawerWidth: Math.min(384, width)
    readonly property var view: drawer.view
    property real progress: 0

    objectName: "peppolDetailDrawer"

    function leave() {
        enter.stop();
        leaving.start();
    }
    function close(value) {
        if (request)
            request.close(value);
    }
    function runImport() {
        if (!root.canImport || root.importing || !root.pageState)
            return;
        root.importing = true;
        root.pageState.importWithoutConfirm(root.document.id);
    }

    NumberAnimation { id: enter; target: root; property: "progress"; to: 1; duration: 300; easing.type: Easing.OutCubic }
    NumberAnimation { id: leaving; target: root; property: "progress"; to: 0; duration: 300; easing.type: Easing.InCubic }
    Component.onCompleted: enter.start()

    PeppolDetailDrawerState {
        id: drawer
        objectName: "peppolDrawerState"
        document: root.document
        incoming: root.incoming
        context: AppServices.pageContext
    }
    Connections {
        target: root.pageState
        function onImportFinished(id) {
            if (root.importing && root.document && id === root.document.id) {
                root.importing = false;
                root.close(true);
            }
        }
    }
    Connections {
        target: root.request
        function onEscapePressed() { root.close(null); }
    }

    Rectangle {
        anchors.fill: parent
        color: "#66000000"
        opacity: root.progress
        Accessible.name: qsTr("Fermer")
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: root.close(null)
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    ZvDemoTarget {
        targetId: "peppol.drawer"
        x: root.width - root.drawerWidth * root.progress
        width: root.drawerWidth
        height: root.height
        Rectangle {
            id: panel
            objectName: "peppolDrawerPanel"
            anchors.fill: parent
            color: ZvTheme.surface
            MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: (wheel) => wheel.accepted = true }

            Item {
                id: header
                width: parent.width
                height: 56
                ZvLabel {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Détails du document")
                    textStyle: ZvText.lg(ZvTheme.textPrimary, 700)
                }
                ZvIconButton {
                    objectName: "peppolDrawerClose"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.solid(0xF00D)
                    tooltip: qsTr("Fermer")
                    onClicked: root.close(null)
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
            }

            ZvSpinner {
                visible: drawer.loading && !drawer.hasFresh
                anchors.centerIn: parent
                size: 28
            }

            Flickable {
                id: body
                visible: !(drawer.loading && !drawer.hasFresh)
                anchors.top: header.bottom
                anchors.bottom: footer.top
                width: parent.width
                contentHeight: content.height + 40
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: content
                    x: 20
                    y: 20
                    width: body.width - 40
                    spacing: 16

                    ZvBanner {
                        objectName: "peppolDrawerError"
                        visible: drawer.hasError
                        width: parent.width
                        variant: ZvBannerVariant.Danger
                        icon: ZvIcons.solid(0xF06A)
                        title: qsTr("Erreur")
                        message: drawer.error
                    }

                    Row {
                        width: parent.width
                        spacing: 12
                        Item {
                            width: 40
                            height: 40
                            ZvAvatar {
                                visible: root.view.logo.length > 0
                                size: 40
                                name: root.view.name
                                imageUrl: visible ? root.view.logo : ""
                            }
                            Rectangle {
                                visible: root.view.logo.length === 0
                                anchors.fill: parent
                                radius: 20
                                color: root.view.avatarColor
                                ZvLabel { anchors.centerIn: parent; text: root.view.initials; textStyle: ZvText.sm("#FFFFFF", 700) }
                            }
                        }
                        Column {
                            width: parent.width - 52 - pill.width - 12
                            spacing: 2
                            ZvLabel {
                                objectName: "peppolDrawerName"
                                width: parent.width
                                text: root.view.name
                                textStyle: ZvText.base(ZvTheme.textPrimary, 700)
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                            Row {
                                visible: root.view.vat.length > 0
                                spacing: 4
                                ZvPeppolIcon { anchors.verticalCenter: parent.verticalCenter; size: 10; tint: ZvTheme.textMuted }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.view.vat; textStyle: ZvText.xs(ZvTheme.textMuted) }
                            }
                        }
                        PeppolStatusPill {
                            id: pill
                            key: root.view.statusKey
                            label: root.view.statusLabel
                            background: root.view.statusBackground
                            foreground: root.view.statusForeground
                        }
                    }

                    Flow {
                        objectName: "peppolDrawerFacts"
                        width: parent.width
                        spacing: 16
                        Repeater {
                            model: drawer.facts
                            delegate: Column {
                                required property var modelData
                                width: 150
                                spacing: 2
                                ZvLabel { text: modelData.label; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                ZvLabel { width: parent.width; text: modelData.value; textStyle: ZvText.sm(ZvTheme.textPrimary, 500); elide: Text.ElideRight }
                            }
                        }
                    }

                    Rectangle {
                        objectName: "peppolDrawerDuplicates"
                        visible: root.view.duplicates >= 1
                        width: parent.width
                        height: visible ? dupColumn.height + 24 : 0
                        radius: 10
                        color: "#FEFCE8"
                        border.color: "#FEF9C3"
                        Column {
                            id: dupColumn
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 8
                            Row {
                                spacing: 6
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF071); size: 14; color: "#CA8A04" }
                                ZvLabel { text: qsTr("Doublons détectés"); textStyle: ZvText.sm("#854D0E", 700) }
                            }
                            ZvLabel { width: parent.width; text: root.view.duplicateMessage; wrapMode: Text.Wrap; textStyle: ZvText.xs("#854D0E") }
                            Column {
                                visible: root.showDuplicates
                                width: parent.width
                                spacing: 4
                                ZvLabel {
                                    visible: drawer.duplicateEntries.length === 0
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    text: root.view.duplicateNoDetail
                                    textStyle: ZvText.xs(ZvTheme.textMuted)
                                }
                                Repeater {
                                    model: drawer.duplicateEntries
                                    delegate: Row {
                                        required property var modelData
                                        spacing: 8
                                        ZvLabel { text: modelData.dateText; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                                        ZvLabel { text: modelData.identifier; font.family: "monospace"; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                        ZvLabel { text: modelData.state; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                                    }
                                }
                            }
                            Row {
                                spacing: 8
                                ZvButton {
                                    label: qsTr("Comparer")
                                    variant: ZvButtonVariant.Outline
                                    size: ZvButtonSize.Sm
                                    icon: ZvIcons.solid(0xE13A)
                                    onClicked: root.showDuplicates = !root.showDuplicates
                                }
                                ZvButton {
                                    visible: root.incoming && !root.view.imported && root.canImport
                                    label: qsTr("Importer quand même")
                                    size: ZvButtonSize.Sm
                                    color: "#D97706"
                                    icon: ZvIcons.solid(0xF0ED)
                                    loading: root.importing
                                    onClicked: root.runImport()
                                }
                            }
                        }
                    }

                    ZvLabel { text: qsTr("LIGNES"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
                    ZvLabel {
                        visible: drawer.lines.count === 0
                        text: qsTr("Aucune ligne détaillée dans le payload.")
                        font.italic: true
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                    Column {
                        id: linesTable
                        objectName: "peppolDrawerLines"
                        visible: drawer.lines.count > 0
                        width: parent.width
                        readonly property real unit: width / 6.8
                        Row {
                            height: 24
                            ZvLabel { width: linesTable.unit * 3; text: qsTr("Description"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
                            ZvLabel { width: linesTable.unit; horizontalAlignment: Text.AlignRight; text: qsTr("Qté"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
                            ZvLabel { width: linesTable.unit * 1.4; horizontalAlignment: Text.AlignRight; text: qsTr("PU HT"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
                            ZvLabel { width: linesTable.unit * 1.4; horizontalAlignment: Text.AlignRight; text: qsTr("Total"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
                        }
                        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
                        Repeater {
                            model: drawer.lines
                            delegate: Column {
                                required property var modelData
                                width: linesTable.width
                                Row {
                                    height: Math.max(28, description.implicitHeight + 8)
                                    ZvLabel { id: description; width: linesTable.unit * 3; text: modelData.description; wrapMode: Text.Wrap; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                                    ZvLabel { width: linesTable.unit; horizontalAlignment: Text.AlignRight; text: modelData.quantity; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                                    ZvLabel { width: linesTable.unit * 1.4; horizontalAlignment: Text.AlignRight; text: modelData.unitPrice; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                                    ZvLabel { width: linesTable.unit * 1.4; horizontalAlignment: Text.AlignRight; text: modelData.total; textStyle: ZvText.xs(ZvTheme.textPrimary) }
                                }
                                        Rectangle { width: linesTable.width; height: 1; color: ZvTheme.divider }
                            }
                        }
                    }

                    Column {
                        objectName: "peppolDrawerTotals"
                        width: parent.width
                        spacing: 6
                        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
                        Item {
                            width: parent.width; height: 20
                            ZvLabel { text: qsTr("Sous-total"); textStyle: ZvText.sm(ZvTheme.textMuted) }
                            ZvLabel { objectName: "peppolDrawerSubtotal"; anchors.right: parent.right; text: root.view.subtotalText; textStyle: ZvText.sm(ZvTheme.textPrimary) }
                        }
                        Item {
                            width: parent.width; height: 20
                            ZvLabel { text: qsTr("TVA"); textStyle: ZvText.sm(ZvTheme.textMuted) }
                            ZvLabel { objectName: "peppolDrawerVat"; anchors.right: parent.right; text: root.view.vatText; textStyle: ZvText.sm(ZvTheme.textPrimary) }
                        }
                        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
                        Item {
                            width: parent.width; height: 22
                            ZvLabel { text: qsTr("Total TTC"); textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
                            ZvLabel { objectName: "peppolDrawerTotal"; anchors.right: parent.right; text: root.view.totalText; textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
                        }
                    }

                    ZvLabel { text: qsTr("HISTORIQUE DES ÉVÉNEMENTS"); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
                    ZvSkeletonLines { visible: drawer.eventsLoading; width: parent.width; lines: 2 }
                    Row {
                        visible: !drawer.eventsLoading && drawer.events.count === 0
                        spacing: 8
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF01C); size: 16; color: ZvTheme.textFaint }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Aucun événement enregistré"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                    Column {
                        id: eventsColumn
                        objectName: "peppolDrawerEvents"
                        visible: !drawer.eventsLoading
                        width: parent.width
                        spacing: 10
                        Repeater {
                            model: drawer.events
                            delegate: Rectangle {
                                required property var modelData
                                width: eventsColumn.width
                                height: eventRow.height + 24
                                radius: 10
                                color: ZvTheme.surfaceAlt
                                Rectangle { width: 3; height: parent.height; color: "#4F46E5" }
                                Row {
                                    id: eventRow
                                    x: 12
                                    y: 12
                                    width: parent.width - 24
                                    spacing: 8
                                    ZvLabel { width: 96; text: modelData.dateText; wrapMode: Text.Wrap; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                    Column {
                                        width: parent.width - 104
                                        spacing: 2
                                        ZvLabel { width: parent.width; text: modelData.title; wrapMode: Text.Wrap; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                                        ZvLabel { visible: modelData.message.length > 0; width: parent.width; text: modelData.message; wrapMode: Text.Wrap; textStyle: ZvText.xs(ZvTheme.textSecondary) }
                                        ZvLabel { visible: modelData.notes.length > 0; width: parent.width; text: modelData.notes; wrapMode: Text.Wrap; font.italic: true; textStyle: ZvText.xs(ZvTheme.textMuted) }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Item {
                id: footer
                anchors.bottom: parent.bottom
                width: parent.width
                height: 60
                Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }
                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    ZvButton {
                        objectName: "peppolDrawerPdf"
                        label: qsTr("Aperçu PDF")
                        variant: ZvButtonVariant.Outline
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.regular(0xF06E)
                        onClicked: root.pageState.openPdf(root.document.id)
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    ZvButton {
                        objectName: "peppolDrawerOpenDocument"
                        visible: root.view.hasImportedDocument && root.canOpenDocument
                        label: qsTr("Voir le document")
                        variant: ZvButtonVariant.Secondary
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.regular(0xF15C)
                        onClicked: {
                            const state = root.pageState;
                            const id = root.document.id;
                            root.close(null);
                            state.openDocument(id);
                        }
                    }
                    ZvDemoTarget {
                        targetId: "peppol.drawer.import"
                        visible: root.incoming && !root.view.imported && root.canImport
                        width: importButton.implicitWidth
                        height: importButton.implicitHeight
                        ZvButton {
                            id: importButton
                            objectName: "peppolDrawerImport"
                            label: qsTr("Importer")
                            size: ZvButtonSize.Sm
                            color: "#4F46E5"
                            icon: ZvIcons.solid(0xF0ED)
                            loading: root.importing
                            onClicked: root.runImport()
                        }
                    }
                }
            }
        }
    }
}
