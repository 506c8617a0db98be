import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SocialContributions

// The detail of a contribution inside its modal: type, counter and status select, the summary, the schedule of
// instalments (pay, unlink, files) and the attached documents, then delete and "OK". `outcome.changed` tells the
// page to reload.
Column {
    id: root

    property var contribution: null
    // Without a record (a scene): the id alone.
    property int contributionId: 0
    property QtObject outcome: null
    readonly property alias detailState: detail
    readonly property var record: detail.contribution
    readonly property var typeInfo: SocialContributionVocabulary.typeInfo(record ? record.contributionType : null)
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "scDetail"
    width: parent ? parent.width : 800
    spacing: 16

    SocialContributionDetailState {
        id: detail
        context: AppServices.pageContext
        opening: root.contribution ? root.contribution : root.contributionId
        onChangedState: if (root.outcome && detail.changed) root.outcome.changed = true
        onDeleted: if (root.request) root.request.close(undefined)
    }

    ZvEmptyState {
        objectName: "scDetailWebOnly"
        visible: detail.hasError && detail.webOnly
        width: parent.width
        icon: ZvIcons.solid(0xF0AC)
        title: SocialContributionVocabulary.webOnly()
        message: qsTr("Le détail des cotisations sociales n'est pas encore exposé par l'API mobile.")
        action: Component {
            ZvButton {
                label: qsTr("Ouvrir sur le web")
                variant: ZvButtonVariant.Secondary
                icon: ZvIcons.solid(0xF08E)
                onClicked: detail.openWeb()
            }
        }
    }
    OpsErrorState {
        objectName: "scDetailError"
        visible: detail.hasError && !detail.webOnly
        width: parent.width
        message: detail.error
        onRetryRequested: detail.load()
    }

    Column {
        visible: !detail.hasError
        width: parent.width
        spacing: 16

        Item {
            width: parent.width
            height: Math.max(headLine.implicitHeight, statusSelect.implicitHeight)
            Flow {
                id: headLine
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - statusSelect.width - 12
                spacing: 6
                ZvSchedulePill {
                    label: root.record ? SocialContributionVocabulary.typeLabelOf(root.record) : ""
                    tone: root.typeInfo.tone
                    // An unknown type: the grey tone and no icon.
                    icon: root.record && SocialContributionVocabulary.types().some(t => t.slug === root.record.contributionType) ? root.typeInfo.icon : null
                }
                ZvLabel {
                    visible: !!(root.record && root.record.enterpriseCounter)
                    width: Math.min(implicitWidth, headLine.width)
                    elide: Text.ElideRight
                    text: root.record && root.record.enterpriseCounter ? root.record.enterpriseCounter.name : ""
                    textFormat: Text.PlainText
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
            ZvSelect {
                id: statusSelect
                objectName: "scDetailStatus"
                anchors.right: parent.right
                width: 140
                compact: true
                items: detail.statusItems
                value: root.record ? root.record.status : null
                onChanged: (value) => { if (value !== null && value !== undefined) detail.setStatus(String(value)); }
            }
        }

        ZvCard {
            width: parent.width
            ZvScheduleSummaryGrid {
                width: parent.width
                ZvScheduleSummaryCell { objectName: "scDetailPaid"; label: qsTr("Payé"); value: detail.loading ? "-" : Ops.money(root.record.totalPaid); emphasised: true }
                ZvScheduleSummaryCell { objectName: "scDetailRemaining"; label: qsTr("Restant"); value: detail.loading ? "-" : Ops.money(root.record.remaining); emphasised: true }
                ZvScheduleSummaryCell {
                    label: qsTr("Progression")
                    valueWidget: Component { ZvScheduleProgress { width: 140; percent: root.record ? root.record.progressPercent : 0; color: "#14B8A6"; barHeight: 6 } }
                }
                ZvScheduleSummaryCell { label: qsTr("Fréquence"); value: root.record ? SocialContributionVocabulary.frequencyLabelOf(root.record) : "-" }
            }
        }

        ZvLabel {
            visible: !!(root.record && root.record.description)
            width: parent.width
            wrapMode: Text.Wrap
            text: root.record && root.record.description ? root.record.description : ""
            textFormat: Text.PlainText
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }

        Flickable {
            width: parent.width
            height: tabs.implicitHeight
            contentWidth: tabs.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ZvTabs {
                id: tabs
                objectName: "scDetailTabs"
                size: ZvTabsSize.Sm
                tabs: [
                    { label: qsTr("Échéancier"), icon: ZvIcons.regular(0xF133) },
                    { label: qsTr("Documents joints"), icon: ZvIcons.regular(0xF15B), count: detail.fileCount > 0 ? detail.fileCount : undefined }
                ]
                selectedIndex: detail.tab
                onChanged: (index) => detail.tab = index
            }
        }

        Item {
            visible: detail.loading
            width: parent.width
            height: 80
            ZvSpinner { anchors.centerIn: parent }
        }
        Loader {
            visible: !detail.loading
            width: parent.width
            sourceComponent: detail.loading ? null : detail.tab === 1 ? filesTab : scheduleTab
        }
    }

    ZvDivider { width: parent.width }
    Item {
        width: parent.width
        height: okButton.implicitHeight
        ZvButton {
            objectName: "scDetailDelete"
            visible: !detail.hasError
            label: root.width < 420 ? "" : qsTr("Supprimer cette cotisation ?")
            tooltip: qsTr("Supprimer cette cotisation ?")
            variant: ZvButtonVariant.Ghost
            icon: ZvIcons.regular(0xF2ED)
            color: "#DC2626"
            onClicked: detail.deleteContribution()
        }
        ZvButton {
            id: okButton
            objectName: "scDetailOk"
            anchors.right: parent.right
            label: qsTr("OK")
            variant: ZvButtonVariant.Secondary
            onClicked: { if (root.request) root.request.close(undefined); }
        }
    }

    Component {
        id: scheduleTab
        Rectangle {
            readonly property var installments: root.record ? root.record.installments : []
            width: parent ? parent.width : 0
            height: Math.min(420, table.height)
            radius: 14
            color: "transparent"
            border.width: 1
            border.color: ZvTheme.border
            clip: true
            Flickable {
                anchors.fill: parent
                contentWidth: table.width
                contentHeight: table.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Column {
                    id: table
                    readonly property real tableWidth: Math.max(640, root.width)
                    readonly property real flexUnit: (tableWidth - 28 - 90 - 12 - 90 - 130 - 32) / 7
                    width: tableWidth
                    Rectangle {
                        width: parent.width
                        height: 34
                        color: ZvTheme.isDark ? "#14FFFFFF" : "#F9FAFB"
                        Row {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            ZvLabel { width: 28; text: "#"; textStyle: ZvText.xs(ZvTheme.textMuted) }
                            ZvLabel { width: 90; text: qsTr("Date"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                            ZvLabel { width: table.flexUnit * 3; horizontalAlignment: Text.AlignRight; text: qsTr("Total"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                            Item { width: 12; height: 1 }
                            ZvLabel { width: 90; horizontalAlignment: Text.AlignHCenter; text: qsTr("Statut"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                            ZvLabel { width: table.flexUnit * 4; horizontalAlignment: Text.AlignHCenter; text: qsTr("Document"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                            ZvLabel { width: 130; horizontalAlignment: Text.AlignRight; text: qsTr("Actions"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                        }
                    }
                    ZvLabel {
                        visible: installments.length === 0
                        x: 16
                        topPadding: 10
                        bottomPadding: 10
                        text: "-"
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                    Repeater {
                        model: installments
                        Rectangle {
                            id: line
                            required property var modelData
                            readonly property var pill: detail.installmentPill(modelData)
                            readonly property var actions: detail.installmentActions(modelData)
                            objectName: "scInstallmentRow"
                            width: table.width
                            height: Math.max(48, cells.implicitHeight + 16)
                            color: pill.overdue ? (ZvTheme.isDark ? "#1AEF4444" : "#0DEF4444") : "transparent"
                            Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
                            Row {
                                id: cells
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                ZvLabel { width: 28; anchors.verticalCenter: parent.verticalCenter; text: String(line.modelData.installmentNumber); textStyle: ZvText.sm(ZvTheme.textPrimary) }
                                ZvLabel {
                                    width: 90
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: line.modelData.dueDate ? Ops.dateSlash(line.modelData.dueDate) : "-"
                                    textStyle: ZvText.sm(line.pill.overdue ? "#DC2626" : ZvTheme.textPrimary, line.pill.overdue ? Font.DemiBold : Font.Normal)
                                }
                                Column {
                                    width: table.flexUnit * 3
                                    anchors.verticalCenter: parent.verticalCenter
                                    ZvLabel { width: parent.width; horizontalAlignment: Text.AlignRight; text: Ops.money(line.modelData.amount); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Medium) }
                                    ZvLabel {
                                        visible: line.modelData.amountPaid > 0 && line.modelData.status !== "paid"
                                        width: parent.width
                                        horizontalAlignment: Text.AlignRight
                                        text: Ops.money(line.modelData.amountPaid) + " " + qsTr("payé")
                                        textStyle: ZvText.xs("#059669")
                                    }
                                }
                                Item { width: 12; height: 1 }
                                Item {
                                    width: 90
                                    height: statusPill.implicitHeight
                                    anchors.verticalCenter: parent.verticalCenter
                                    ZvSchedulePill { id: statusPill; anchors.centerIn: parent; label: line.pill.label; tone: line.pill.tone }
                                }
                                Flow {
                                    width: table.flexUnit * 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 4
                                    Repeater {
                                        model: line.modelData.files
                                        Row {
                                            required property var modelData
                                            spacing: 2
                                            Rectangle {
                                                readonly property var face: detail.fileFace(parent.modelData)
                                                width: Math.min(110, chipText.implicitWidth + 24)
                                                height: 20
                                                radius: 6
                                                color: Qt.rgba(0.15, 0.39, 0.92, ZvTheme.isDark ? 0.14 : 0.08)
                                                ZvLabel { id: chipText; x: 6; width: parent.width - 12; anchors.verticalCenter: parent.verticalCenter; text: parent.parent.modelData.fileName; textFormat: Text.PlainText; textStyle: ZvText.xxs("#2563EB"); elide: Text.ElideRight }
                                                ZvHover { anchors.fill: parent; onTapped: detail.preview(parent.parent.modelData) }
                                            }
                                            ZvIconButton { size: 20; iconSize: 9; icon: ZvIcons.solid(0xF019); tooltip: qsTr("Télécharger"); enabled: !!parent.modelData.url; onClicked: detail.download(parent.modelData) }
                                            ZvIconButton { size: 20; iconSize: 9; icon: ZvIcons.solid(0xF00D); tooltip: qsTr("Supprimer le fichier"); onClicked: detail.deleteInstallmentFile(line.modelData.id, parent.modelData.id) }
                                        }
                                    }
                                    Rectangle {
                                        objectName: "scInstallmentUpload"
                                        readonly property bool busy: detail.uploadingInstallment === line.modelData.id
                                        readonly property bool hasFiles: line.modelData.files.length > 0
                                        width: uploadRow.implicitWidth + 14
                                        height: 20
                                        radius: 10
                                        color: hasFiles ? "transparent" : (uploadHover.hovered ? "#1A14B8A6" : (ZvTheme.isDark ? "#14FFFFFF" : "#F3F4F6"))
                                        border.width: hasFiles ? 1 : 0
                                        border.color: uploadHover.hovered ? "#14B8A6" : ZvTheme.border
                                        Row {
                                            id: uploadRow
                                            anchors.centerIn: parent
                                            spacing: 4
                                            ZvSpinner { visible: parent.parent.busy; size: 10; color: "#0D9488" }
                                            ZvIcon { visible: !parent.parent.busy; icon: ZvIcons.solid(0xF093); size: 9; color: uploadHover.hovered ? "#0D9488" : ZvTheme.textMuted }
                                            ZvLabel { visible: !parent.parent.busy; text: parent.parent.hasFiles ? "+" : qsTr("PDF"); textStyle: ZvText.xxs(uploadHover.hovered ? "#0D9488" : ZvTheme.textMuted) }
                                        }
                                        ZvHover { id: uploadHover; anchors.fill: parent; onTapped: if (!parent.busy) detail.uploadInstallmentFile(line.modelData.id) }
                                        ZvTooltip { visible: uploadHover.hovered; text: qsTr("Téléverser un document") }
                                    }
                                }
                                // The actions in their order, each line ending at the column's right end.
                                ActionsFlow {
                                    objectName: "scInstallmentActions"
                                    width: 130
                                    anchors.verticalCenter: parent.verticalCenter
                                    components: [
                                        line.actions.pay ? payAction : null,
                                        line.actions.link ? linkAction : null,
                                        line.actions.unlink ? unlinkAction : null,
                                        line.actions.document ? linkedDocChip : linkDocumentAction
                                    ]
                                    Component {
                                        id: payAction
                                        ZvScheduleAction {
                                            objectName: "scInstallmentPay"
                                            icon: ZvIcons.solid(0xF00C)
                                            label: qsTr("Payer")
                                            hover: "#059669"
                                            onPressed: detail.markPaid(line.modelData.id)
                                        }
                                    }
                                    Component {
                                        id: linkAction
                                        ZvScheduleAction {
                                            objectName: "scInstallmentLink"
                                            icon: ZvIcons.solid(0xF0C1)
                                            label: qsTr("Lier transaction")
                                            hover: "#0D9488"
                                            onPressed: detail.openLink("transaction", line.modelData.id)
                                        }
                                    }
                                    Component {
                                        id: unlinkAction
                                        ZvScheduleAction {
                                            objectName: "scInstallmentUnlink"
                                            icon: ZvIcons.solid(0xF127)
                                            label: qsTr("Délier")
                                            hover: "#DC2626"
                                            onPressed: detail.unlinkTransaction(line.modelData.id)
                                        }
                                    }
                                    Component {
                                        id: linkDocumentAction
                                        ZvScheduleAction {
                                            objectName: "scInstallmentLinkDocument"
                                            icon: ZvIcons.solid(0xE494)
                                            label: qsTr("Lier un document")
                                            hover: "#4F46E5"
                                            onPressed: detail.openLink("document", line.modelData.id)
                                        }
                                    }
                                    Component {
                                        id: linkedDocChip
                                        LinkedDocumentChip {
                                            objectName: "scLinkedDocChip"
                                            label: line.modelData.document ? line.modelData.document.label : qsTr("Doc")
                                            onUnlink: detail.unlinkDocument(line.modelData.id)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: filesTab
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            UploadDropzone {
                width: parent.width
                title: qsTr("Glissez-déposez vos quittances ou avis de paiement (PDF, JPG, PNG)")
                busy: detail.uploading
                onTapped: detail.upload()
            }
            ZvScheduleProgress {
                objectName: "scDetailUploadProgress"
                visible: detail.uploading
                width: parent.width
                percent: detail.uploadProgress * 100
                color: "#14B8A6"
            }
            Column {
                visible: detail.fileCount === 0
                width: parent.width
                topPadding: 16
                bottomPadding: 16
                spacing: 4
                ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.regular(0xF15B); size: 20; color: ZvTheme.textMuted }
                ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Documents joints"); textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
            Repeater {
                model: detail.files
                Rectangle {
                    id: fileCard
                    required property var modelData
                    readonly property var face: detail.fileFace(modelData)
                    objectName: "scFileCard"
                    width: parent.width
                    height: 54
                    radius: 10
                    color: "transparent"
                    border.width: 1
                    border.color: ZvTheme.border
                    Rectangle {
                        id: iconBox
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 34; height: 34; radius: 8
                        color: fileCard.face.colour ? Qt.rgba(Qt.color(fileCard.face.colour).r, Qt.color(fileCard.face.colour).g, Qt.color(fileCard.face.colour).b, 0.12) : ZvTheme.hover
                        ZvIcon { anchors.centerIn: parent; icon: fileCard.face.icon; size: 14; color: fileCard.face.colour ? fileCard.face.colour : ZvTheme.textPrimary }
                    }
                    Column {
                        x: iconBox.x + iconBox.width + 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - fileActions.width - 16
                        ZvLabel { width: parent.width; text: fileCard.modelData.fileName; textFormat: Text.PlainText; font.pixelSize: 12; font.weight: Font.Medium; elide: Text.ElideRight }
                        ZvLabel { width: parent.width; text: detail.fileLine(fileCard.modelData); font.pixelSize: 9; color: ZvTheme.textMuted }
                    }
                    Row {
                        id: fileActions
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        ZvScheduleAction { icon: ZvIcons.regular(0xF06E); label: qsTr("Aperçu"); enabled: !!fileCard.modelData.url; onPressed: detail.preview(fileCard.modelData) }
                        ZvScheduleAction { icon: ZvIcons.solid(0xF019); label: qsTr("Télécharger"); enabled: !!fileCard.modelData.url; onPressed: detail.download(fileCard.modelData) }
                        ZvScheduleAction { objectName: "scFileDelete"; icon: ZvIcons.regular(0xF2ED); label: qsTr("Supprimer"); hover: "#DC2626"; onPressed: detail.deleteFile(fileCard.modelData.id) }
                    }
                }
            }
        }
    }
}
