import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.TaxEstimation

// One income folder in its modal: "Ajouter" (with the upload's progress), edit and delete, the income recorded
// from it by year, then its files. Closes with an action for the page, or with nothing.
Column {
    id: root

    property var folder: null
    property QtObject hook: null
    readonly property alias contentState: content
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property color yearTone: content.indemnityKind ? "#EA580C" : "#4F46E5"

    objectName: "incomeFolderContent"
    width: parent ? parent.width : 560
    spacing: 12

    IncomeFolderContentState {
        id: content
        folder: root.folder
        hook: root.hook
        context: AppServices.pageContext
        onCloseWith: (action) => { if (root.request) root.request.close(action); }
    }

    Item {
        width: parent.width
        height: 36
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: content.filesText; textStyle: ZvText.xs(ZvTheme.textMuted) }
        Row {
            anchors.right: parent.right
            spacing: 6
            TaxSoftButton {
                objectName: "folderUpload"
                label: content.uploading && content.uploadProgress > 0 ? qsTr("Ajouter") + " " + Ops.integer(content.uploadProgress * 100) + " %" : qsTr("Ajouter")
                icon: ZvIcons.solid(0xF093); tone: "#4F46E5"
                busy: content.uploading
                action: () => content.upload()
            }
            ZvIconButton { objectName: "folderEdit"; size: 34; icon: ZvIcons.solid(0xF304); tooltip: qsTr("Modifier le dossier"); onClicked: content.editFolder() }
            ZvIconButton { objectName: "folderDelete"; visible: !content.isSystem; size: 34; icon: ZvIcons.regular(0xF2ED); iconColor: "#DC2626"; tooltip: qsTr("Supprimer le dossier"); onClicked: content.deleteFolder() }
        }
    }

    ZvSpinner { visible: content.loading; anchors.horizontalCenter: parent.horizontalCenter }
    OpsErrorState { visible: !content.loading && content.hasError && !content.hasContent; width: parent.width; message: content.error; onRetryRequested: content.load() }

    Column {
        visible: content.hasContent
        width: parent.width
        spacing: 10
        TaxSectionTitle { visible: content.years.length > 0; text: qsTr("Revenus enregistrés") }
        Repeater {
            model: content.years
            Rectangle {
                id: yearCard
                required property var modelData
                readonly property int columns: width >= 420 ? 3 : 2
                width: root.width
                height: yearBody.implicitHeight + 24
                radius: 12
                color: ZvTheme.surface
                border.width: 1; border.color: ZvTheme.border
                Column {
                    id: yearBody
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 8
                    Item {
                        width: parent.width
                        height: yearLabel.implicitHeight
                        ZvLabel { id: yearLabel; text: String(yearCard.modelData.year); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
                        Row {
                            anchors.right: parent.right
                            ZvLabel { text: Ops.money(yearCard.modelData.netTotal); textStyle: ZvText.sm(root.yearTone, Font.Bold) }
                            ZvLabel { text: yearCard.modelData.countText; textStyle: ZvText.xs(ZvTheme.textMuted) }
                        }
                    }
                    Flow {
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: yearCard.modelData.items
                            Rectangle {
                                required property var modelData
                                readonly property bool linked: modelData.estimationId !== null && modelData.estimationId !== undefined
                                objectName: "folderMonthTile"
                                width: (yearBody.width - 4 * (yearCard.columns - 1)) / yearCard.columns
                                height: 30
                                radius: 8
                                color: ZvTheme.surfaceAlt
                                border.width: 1
                                border.color: tileHover.pointerOver ? "#C7D2FE" : ZvTheme.border
                                ZvHover { id: tileHover; anchors.fill: parent; focusRadius: parent.radius; active: parent.linked; onTapped: content.openEstimation(parent.modelData.estimationId) }
                                ZvTooltip { visible: tileHover.pointerOver && parent.modelData.reference.length > 0; text: parent.modelData.reference }
                                ZvLabel { x: 8; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData.month; textStyle: ZvText.xs(ZvTheme.textSecondary) }
                                ZvLabel {
                                    anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width / 2; horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 8
                                    text: Ops.money(parent.modelData.net); textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold)
                                }
                            }
                        }
                    }
                }
            }
        }
        TaxSectionTitle { visible: content.years.length > 0; text: qsTr("Documents") }
        Repeater {
            model: content.files
            TaxFileRow {
                required property var modelData
                width: root.width
                name: modelData.name
                subtitle: modelData.line
                isPdf: modelData.pdf
                isImage: modelData.image
                onOpen: modelData.hasUrl ? () => content.openFile(modelData.id) : null
                onDownload: modelData.hasUrl ? () => content.downloadFile(modelData.id) : null
                onDelete: () => content.deleteFile(modelData.id)
            }
        }
        Column {
            visible: content.files.length === 0
            width: parent.width
            spacing: 8
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF01C); size: 36; color: ZvTheme.textFaint }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Aucun document dans ce dossier"); textStyle: ZvText.sm(ZvTheme.textMuted) }
        }
    }
}
