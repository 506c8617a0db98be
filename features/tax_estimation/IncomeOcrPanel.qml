import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.TaxEstimation

// The reading of a document by the backend: the scan and the four steps while it reads, then the periods found
// (use one, or add them all). Closes with the outcome, or with nothing.
Column {
    id: root

    property var bytes
    property string fileName
    property var estimation: null
    property bool indemnity: false
    readonly property alias panelState: panel
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property color accent: panel.resultIndemnity ? "#EA580C" : "#4F46E5"

    objectName: "incomeOcrPanel"
    width: parent ? parent.width : 420
    spacing: 14

    IncomeOcrPanelState {
        id: panel
        bytes: root.bytes
        fileName: root.fileName
        estimation: root.estimation
        indemnity: root.indemnity
        context: AppServices.pageContext
        onFinished: (outcome) => { if (root.request) root.request.close(outcome); }
    }

    // The progress view.
    Column {
        visible: !panel.hasResult
        width: parent.width
        spacing: 12
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 90; height: 112; radius: 8
            color: ZvTheme.surface
            border.width: 1; border.color: ZvTheme.border
            clip: true
            Column {
                x: 12; y: 14; spacing: 9
                Repeater { model: 5; Rectangle { width: index % 2 ? 50 : 66; height: 6; radius: 3; color: ZvTheme.isDark ? "#374151" : "#E5E7EB" } }
            }
            // The scan line sweeps down and up, 1800 ms each way, while the reading is under way and shown: a step
            // every 33 ms moves it some 2 px.
            Rectangle {
                id: scanLine
                width: parent.width; height: 2; color: "#8B5CF6"
                y: 110 * scanPulse.value
                ZvPulse {
                    id: scanPulse
                    objectName: "incomeOcrScanPulse"
                    running: !panel.hasResult
                    period: 3600
                    interval: 33
                    mirrored: true
                }
            }
        }
        ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideMiddle; text: root.fileName; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold) }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(260, parent.width)
            spacing: 8
            Repeater {
                model: [{ label: qsTr("Envoi du document"), code: 0xF093 }, { label: qsTr("Lecture du contenu"), code: 0xF06E },
                    { label: qsTr("Détection du type de document"), code: 0xF5DC }, { label: qsTr("Extraction des montants"), code: 0xF0AE }]
                Row {
                    required property var modelData
                    required property int index
                    readonly property int k: index + 1
                    readonly property color tone: k < panel.step ? "#059669" : k === panel.step ? "#4F46E5" : ZvTheme.textMuted
                    objectName: "ocrStep" + k
                    spacing: 10
                    Item {
                        width: 16; height: 16
                        ZvSpinner { visible: k === panel.step; anchors.centerIn: parent; size: 14; color: parent.parent.tone }
                        ZvIcon { visible: k !== panel.step; anchors.centerIn: parent; size: 13; color: parent.parent.tone; icon: k < panel.step ? ZvIcons.solid(0xF00C) : ZvIcons.solid(modelData.code) }
                    }
                    ZvLabel { text: modelData.label; textStyle: ZvText.sm(parent.tone, k === panel.step ? Font.DemiBold : Font.Normal) }
                }
            }
        }
    }

    // The result view.
    Column {
        visible: panel.hasResult
        width: parent.width
        spacing: 10
        Flow {
            width: parent.width
            spacing: 8
            ZvSchedulePill {
                label: panel.kindLabel
                icon: panel.resultIndemnity ? ZvIcons.solid(0xF21E) : ZvIcons.solid(0xF0B1)
                tone: panel.resultIndemnity ? ZvSchedule.tone("#FEF3C7", "#B45309", "#F59E0B") : TaxLooks.statusTone("archived")
            }
            ZvLabel { visible: panel.organization.length > 0; text: panel.organization; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.xs(ZvTheme.textSecondary) }
        }
        ZvListView {
            width: parent.width
            height: Math.min(280, contentHeight)
            clip: true
            spacing: 8
            model: panel.periods
            // Each card fades in 70 ms after the one before it.
            delegate: ZvReveal {
                required property var modelData
                required property int index
                objectName: "ocrPeriodCard"
                width: ListView.view.width
                height: 64
                delay: 70 * index
                duration: 260
                Rectangle {
                    width: parent.width
                    height: 64
                    radius: 12
                    color: ZvTheme.surface
                    border.width: 1; border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.35)
                    Rectangle {
                        id: monthBadge
                        x: 10; anchors.verticalCenter: parent.verticalCenter
                        width: 44; height: 44; radius: 10
                        color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.12)
                        Column {
                            anchors.centerIn: parent
                            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.month; textStyle: ZvText.xxs(root.accent, Font.Bold) }
                            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: String(modelData.year); textStyle: ZvText.xxs(root.accent) }
                        }
                    }
                    Column {
                        anchors.left: monthBadge.right; anchors.leftMargin: 10
                        anchors.right: useButton.left; anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        Row {
                            spacing: 6
                            ZvLabel { text: Ops.money(modelData.net) + qsTr(" net"); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
                            ZvSchedulePill { visible: modelData.exists; label: qsTr("Déjà présent"); tone: ZvSchedule.tone("#FEF3C7", "#B45309", "#F59E0B") }
                        }
                        ZvLabel { width: parent.width; elide: Text.ElideRight; text: modelData.line; textStyle: ZvText.xxs(ZvTheme.textSecondary) }
                    }
                    TaxSoftButton {
                        id: useButton
                        anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter
                        label: qsTr("Utiliser"); tone: root.accent
                        action: panel.adding ? null : () => panel.use(index)
                    }
                }
            }
        }
        Row {
            width: parent.width
            spacing: 12
            ZvButton { width: (parent.width - 12) / 2; fullWidth: true; variant: ZvButtonVariant.Secondary; label: qsTr("Annuler"); enabled: !panel.adding; onClicked: panel.cancel() }
            ZvButton { objectName: "ocrAddAll"; width: (parent.width - 12) / 2; fullWidth: true; label: qsTr("Tout ajouter"); icon: ZvIcons.solid(0xF055); loading: panel.adding; onClicked: panel.addAll() }
        }
    }
}
