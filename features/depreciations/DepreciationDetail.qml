import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Depreciations

// The detail of an asset inside its modal: the header band (name, reference, delete, close), four figure cards,
// the information strip with the source document's link, the progress, the yearly schedule and the inactive
// attachments area. The state loads the fresh record and deletes the asset; the modal closes with true then.
Column {
    id: root

    property var depreciation: null
    property string currency: "€"
    readonly property alias detailState: detail
    readonly property var asset: detail.shown
    readonly property color amber: ZvTheme.isDark ? "#FCD34D" : "#B45309"
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "depreciationDetail"
    width: parent ? parent.width : 672
    spacing: 0

    DepreciationDetailState {
        id: detail
        context: AppServices.pageContext
        depreciation: root.depreciation
        pageCurrency: root.currency
        onFinished: (deleted) => { if (root.request) root.request.close(deleted); }
    }

    Rectangle {
        width: parent.width
        height: 68
        color: "transparent"
        ZvGradientBox { anchors.fill: parent; gradient: DepreciationFormats.headerGradient(ZvTheme.isDark) }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
        IconBox { id: headerIcon; x: 20; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF201) }
        Column {
            x: headerIcon.x + headerIcon.width + 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 100
            ZvLabel { objectName: "depreciationDetailName"; width: parent.width; text: root.depreciation && root.depreciation.name ? root.depreciation.name : "-"; textFormat: Text.PlainText; textStyle: ZvText.base(ZvTheme.textPrimary, Font.Bold); elide: Text.ElideRight }
            ZvLabel { width: parent.width; text: root.depreciation && root.depreciation.reference ? root.depreciation.reference : "-"; textFormat: Text.PlainText; textStyle: ZvText.mono(ZvTheme.textMuted, 10) }
        }
        Row {
            anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            ZvIconButton {
                objectName: "depreciationDetailDelete"
                icon: ZvIcons.regular(0xF2ED); size: 32; iconSize: 13
                iconColor: "#F87171"; hoverIconColor: "#DC2626"
                tooltip: qsTr("Supprimer")
                onClicked: detail.requestDelete()
            }
            ZvIconButton {
                icon: ZvIcons.solid(0xF00D); size: 32; iconSize: 13
                tooltip: qsTr("Fermer")
                onClicked: { if (root.request) root.request.dismiss(); }
            }
        }
    }

    Column {
        x: 20
        width: parent.width - 40
        spacing: 14
        topPadding: 18
        bottomPadding: 20

        Grid {
            id: figures
            readonly property int perRow: width >= 520 ? 4 : 2
            readonly property real cell: (width - 12 * (perRow - 1)) / perRow
            width: parent.width
            columns: perRow
            spacing: 12
            Repeater {
                model: [
                    { label: qsTr("Coût d'acquisition (HT)"), colour: "#D97706", value: root.asset.acquisitionCost },
                    { label: qsTr("Annuité"), colour: "#EA580C", value: root.asset.annualAmount },
                    { label: qsTr("Total amorti"), colour: "#CA8A04", value: root.asset.totalDepreciated },
                    { label: qsTr("Valeur nette comptable"), colour: "#059669", value: detail.netBookValue }
                ]
                Rectangle {
                    required property var modelData
                    readonly property color base: modelData.colour
                    objectName: "depreciationDetailFigure"
                    width: figures.cell
                    height: 64
                    radius: 12
                    color: ZvTheme.isDark ? Qt.rgba(base.r, base.g, base.b, 0.14) : Qt.tint("white", Qt.rgba(base.r, base.g, base.b, 0.08))
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 16
                        spacing: 2
                        ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: parent.parent.modelData.label; textStyle: ZvText.xs11(ZvTheme.isDark ? Qt.lighter(parent.parent.base, 1.4) : parent.parent.base, Font.Medium); wrapMode: Text.Wrap; maximumLineCount: 2 }
                        ZvLabel { objectName: "depreciationDetailFigureValue"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: DepreciationFormats.money(parent.parent.modelData.value, detail.currency); textStyle: ZvText.sm(ZvTheme.isDark ? Qt.lighter(parent.parent.base, 1.4) : Qt.darker(parent.parent.base, 1.5), Font.Bold); fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: info.implicitHeight + 20
            radius: 12
            color: ZvTheme.surfaceAlt
            Flow {
                id: info
                x: 12; y: 10
                width: parent.width - 24
                spacing: 16
                Row { spacing: 4; ZvIcon { icon: ZvIcons.regular(0xF133); size: 10; color: ZvTheme.textMuted; anchors.verticalCenter: parent.verticalCenter } ZvLabel { text: DepreciationFormats.date(root.asset.acquisitionDate); textStyle: ZvText.xs(ZvTheme.textMuted) } }
                Row { spacing: 4; ZvIcon { icon: ZvIcons.regular(0xF017); size: 10; color: ZvTheme.textMuted; anchors.verticalCenter: parent.verticalCenter } ZvLabel { text: root.asset.usefulLifeYears + " ans"; textStyle: ZvText.xs(ZvTheme.textMuted) } }
                Row { spacing: 4; ZvIcon { icon: ZvIcons.solid(0xF013); size: 10; color: ZvTheme.textMuted; anchors.verticalCenter: parent.verticalCenter } ZvLabel { text: DepreciationFormats.methodLabel(root.asset.depreciationMethod); textStyle: ZvText.xs(ZvTheme.textMuted) } }
                Row {
                    visible: detail.documentLink.length > 0
                    spacing: 4
                    ZvIcon { icon: ZvIcons.regular(0xF15C); size: 10; color: ZvTheme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                    ZvLink {
                        objectName: "depreciationDetailDocument"
                        label: detail.documentLink
                        color: DepreciationFormats.accent(ZvTheme.isDark)
                        bold: true
                        onClicked: { if (root.request) root.request.dismiss(); detail.openDocument(); }
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: 12
            PercentBar { anchors.verticalCenter: parent.verticalCenter; width: parent.width - 56; barHeight: 8; gradient: true; percent: detail.progressPercent }
            ZvLabel { objectName: "depreciationDetailProgress"; text: Ops.integer(detail.progressPercent) + "%"; textStyle: ZvText.sm(root.amber, Font.Bold) }
        }

        Row { spacing: 6; ZvIcon { icon: ZvIcons.solid(0xF0CE); size: 11; color: "#F59E0B"; anchors.verticalCenter: parent.verticalCenter } ZvLabel { text: qsTr("Tableau d'amortissement"); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) } }

        Rectangle {
            visible: detail.loading
            width: parent.width
            height: 100
            radius: 12
            color: "transparent"
            border.color: ZvTheme.border
            ZvSkeletonLines { x: 16; y: 16; width: parent.width - 32; lines: 4 }
        }
        OpsErrorState {
            objectName: "depreciationDetailError"
            visible: !detail.loading && detail.hasError
            width: parent.width
            message: detail.error
            onRetryRequested: detail.load()
        }
        Rectangle {
            objectName: "depreciationDetailSchedule"
            visible: !detail.loading && !detail.hasError
            width: parent.width
            height: scheduleFlick.height
            radius: 12
            color: "transparent"
            border.color: ZvTheme.border
            clip: true
            Flickable {
                id: scheduleFlick
                width: parent.width
                height: scheduleColumn.implicitHeight
                contentWidth: scheduleColumn.width
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: scheduleColumn
                    readonly property real tableWidth: Math.max(scheduleFlick.width, 520)
                    readonly property real share: (tableWidth - 24 - 60 - 100 - 4 * 12) / 3
                    width: tableWidth
                    Rectangle {
                        width: parent.width
                        height: 34
                        color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#99F9FAFB"
                        Row {
                            x: 12; anchors.verticalCenter: parent.verticalCenter
                            spacing: 12
                            ZvLabel { width: 60; text: qsTr("Année"); textStyle: ZvText.xs(ZvTheme.textMuted, Font.DemiBold) }
                            ZvLabel { width: scheduleColumn.share; horizontalAlignment: Text.AlignRight; text: qsTr("Dotation"); textStyle: ZvText.xs(ZvTheme.textMuted, Font.DemiBold) }
                            ZvLabel { width: scheduleColumn.share; horizontalAlignment: Text.AlignRight; text: qsTr("Cumulé"); textStyle: ZvText.xs(ZvTheme.textMuted, Font.DemiBold) }
                            ZvLabel { width: scheduleColumn.share; horizontalAlignment: Text.AlignRight; text: qsTr("VNC"); textStyle: ZvText.xs(ZvTheme.textMuted, Font.DemiBold) }
                        }
                    }
                    ZvLabel { visible: detail.schedule.length === 0; padding: 16; text: "-"; textStyle: ZvText.sm(ZvTheme.textMuted) }
                    Repeater {
                        model: detail.schedule
                        Rectangle {
                            required property var modelData
                            required property int index
                            objectName: "depreciationDetailScheduleRow"
                            width: scheduleColumn.width
                            height: 36
                            color: "transparent"
                            Rectangle { visible: index < detail.schedule.length - 1; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.divider }
                            Row {
                                x: 12; anchors.verticalCenter: parent.verticalCenter
                                spacing: 12
                                ZvLabel { width: 60; text: String(modelData.year); textStyle: ZvText.xs(ZvTheme.textPrimary, Font.DemiBold) }
                                ZvLabel { width: scheduleColumn.share; horizontalAlignment: Text.AlignRight; text: DepreciationFormats.money(modelData.amount, detail.currency); textStyle: ZvText.xs(root.amber, Font.Medium); elide: Text.ElideRight }
                                ZvLabel { width: scheduleColumn.share; horizontalAlignment: Text.AlignRight; text: DepreciationFormats.money(modelData.cumulative, detail.currency); textStyle: ZvText.xs(ZvTheme.textPrimary); elide: Text.ElideRight }
                                ZvLabel { width: scheduleColumn.share; horizontalAlignment: Text.AlignRight; text: DepreciationFormats.money(modelData.remaining, detail.currency); textStyle: ZvText.xs(ZvTheme.textPrimary); elide: Text.ElideRight }
                                Row {
                                    width: 100
                                    spacing: 6
                                    PercentBar { anchors.verticalCenter: parent.verticalCenter; width: 64; barHeight: 4; color: "#FBBF24"; percent: modelData.percent }
                                    ZvLabel { width: 30; horizontalAlignment: Text.AlignRight; text: Ops.integer(modelData.percent) + "%"; textStyle: ZvText.xxs(ZvTheme.textMuted) }
                                }
                            }
                        }
                    }
                }
            }
        }

        Row { spacing: 6; ZvIcon { icon: ZvIcons.solid(0xF0C6); size: 11; color: "#F59E0B"; anchors.verticalCenter: parent.verticalCenter } ZvLabel { text: qsTr("Documents joints"); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) } }
        Rectangle {
            width: parent.width
            height: attachments.implicitHeight + 40
            radius: 12
            opacity: 0.6
            color: "transparent"
            border.width: 2
            border.color: ZvTheme.isDark ? ZvTheme.borderStrong : "#D1D5DB"
            // Files are attached on the web: the box takes no file and no click, and says so when hovered.
            ZvTooltip { objectName: "depreciationAttachmentsTooltip"; text: DepreciationFormats.apiMissingHint() }
            Column {
                id: attachments
                anchors.centerIn: parent
                width: parent.width - 40
                spacing: 6
                ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF0EE); size: 22; color: ZvTheme.textMuted }
                ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: qsTr("Glissez-déposez vos justificatifs (PDF, JPG, PNG)"); textStyle: ZvText.xs(ZvTheme.textSecondary); wrapMode: Text.Wrap }
                ZvLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: DepreciationFormats.apiMissingHint(); textStyle: ZvText.xs11(ZvTheme.textMuted); wrapMode: Text.Wrap }
            }
        }
    }
}
