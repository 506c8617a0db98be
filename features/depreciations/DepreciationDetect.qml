import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Depreciations

// The detection inside its modal: the header band (title, sector subtitle, close), the filter field with the
// count and total, the category chips, then the placeholders, the error with "Réessayer", the cards or the empty
// state. "Amortir" closes the modal with that card's suggestion.
Column {
    id: root

    property string currency: "€"
    readonly property alias detectState: detect
    readonly property color amber: ZvTheme.isDark ? "#FCD34D" : "#B45309"
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "depreciationDetect"
    width: parent ? parent.width : 672

    DepreciationDetectState {
        id: detect
        context: AppServices.pageContext
        currency: root.currency
    }

    Rectangle {
        width: parent.width
        height: headerColumn.implicitHeight + 32
        color: "transparent"
        ZvGradientBox { anchors.fill: parent; gradient: DepreciationFormats.headerGradient(ZvTheme.isDark) }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: ZvTheme.border }
        Column {
            id: headerColumn
            x: 20; y: 16
            width: parent.width - 40
            spacing: 12
            Item {
                width: parent.width
                height: Math.max(36, titles.implicitHeight)
                IconBox { id: icon; icon: ZvIcons.solid(0xF0D0) }
                Column {
                    id: titles
                    x: 48
                    width: parent.width - 48 - 40
                    ZvLabel { text: qsTr("Détection intelligente"); textStyle: ZvText.base(ZvTheme.textPrimary, Font.Bold) }
                    ZvLabel { objectName: "depreciationDetectSubtitle"; width: parent.width; text: detect.subtitle; textFormat: Text.PlainText; textStyle: ZvText.xs(ZvTheme.textSecondary); wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }
                }
                ZvIconButton {
                    anchors.right: parent.right
                    icon: ZvIcons.solid(0xF00D); size: 32; iconSize: 13
                    tooltip: qsTr("Fermer")
                    onClicked: { if (root.request) root.request.dismiss(); }
                }
            }
            Item {
                width: parent.width
                height: 36
                ZvSearchBar {
                    objectName: "depreciationDetectSearch"
                    width: parent.width - (summary.visible ? summary.implicitWidth + 12 : 0)
                    height: 36
                    placeholder: qsTr("Filtrer par bien, fournisseur, numéro…")
                    debounce: 0
                    onChanged: (text) => detect.search = text
                }
                ZvLabel {
                    id: summary
                    objectName: "depreciationDetectSummary"
                    visible: detect.summary.length > 0
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: detect.summary
                    textStyle: ZvText.xs(root.amber, Font.DemiBold)
                }
            }
            Flickable {
                visible: detect.chips.length > 0
                width: parent.width
                height: visible ? chipsRow.implicitHeight : 0
                contentWidth: chipsRow.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: chipsRow
                    spacing: 6
                    Repeater {
                        model: detect.chips
                        Rectangle {
                            id: chip
                            required property var modelData
                            objectName: "depreciationDetectChip"
                            width: chipRow.implicitWidth + 20
                            height: 26
                            radius: 13
                            color: modelData.selected ? "#D97706" : ZvTheme.surface
                            border.color: modelData.selected ? "#D97706" : chipHover.hovered ? "#FCD34D" : ZvTheme.border
                            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                            ZvHover { id: chipHover; anchors.fill: parent; focusRadius: chip.radius; onTapped: detect.filter = chip.modelData.key }
                            Row {
                                id: chipRow
                                anchors.centerIn: parent
                                spacing: 4
                                ZvIcon { visible: !!chip.modelData.icon; anchors.verticalCenter: parent.verticalCenter; icon: chip.modelData.icon || null; size: 9; color: chipLabel.color }
                                ZvLabel {
                                    id: chipLabel
                                    readonly property color color: chip.modelData.selected ? "white" : chipHover.hovered ? (ZvTheme.isDark ? "#FCD34D" : "#78350F") : ZvTheme.textMuted
                                    text: chip.modelData.label
                                    textStyle: ZvText.xs11(color, Font.DemiBold)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Flickable {
        width: parent.width
        height: Math.min(results.implicitHeight, (root.Window.height > 0 ? root.Window.height : 900) * 0.55)
        contentHeight: results.implicitHeight
        clip: true
        Column {
            id: results
            x: 20
            width: parent.width - 40
            spacing: 8
            topPadding: 16
            bottomPadding: 20
            Repeater {
                model: detect.loading ? 4 : 0
                Rectangle {
                    width: results.width; height: 72; radius: 12
                    color: "transparent"; border.color: ZvTheme.border
                    ZvSkeleton { x: 12; y: 16; width: 40; height: 40; radius: 10 }
                    ZvSkeleton { x: 64; y: 18; width: parent.width * 0.4; height: 12 }
                    ZvSkeleton { x: 64; y: 40; width: parent.width * 0.25; height: 10 }
                    ZvSkeleton { anchors.right: parent.right; anchors.rightMargin: 12; y: 20; width: 80; height: 14 }
                }
            }
            Row {
                visible: detect.loading
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                ZvSpinner { size: 14; color: "#D97706" }
                ZvLabel { text: qsTr("Analyse de vos achats en cours…"); textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
            Column {
                visible: !detect.loading && detect.failed
                width: parent.width
                spacing: 10
                ZvLabel { objectName: "depreciationDetectError"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: qsTr("Erreur réseau, réessayez."); textStyle: ZvText.sm("#EF4444") }
                ZvButton {
                    objectName: "depreciationDetectRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    label: qsTr("Réessayer")
                    variant: ZvButtonVariant.Secondary
                    icon: ZvIcons.solid(0xF2F9)
                    onClicked: detect.load()
                }
            }
            ZvEmptyState {
                objectName: "depreciationDetectEmpty"
                visible: !detect.loading && !detect.failed && detect.visible.length === 0
                width: parent.width
                compact: true
                icon: ZvIcons.solid(0xF002)
                title: qsTr("Aucun achat à immobiliser détecté.")
            }
            Repeater {
                model: !detect.loading && !detect.failed ? detect.visible : []
                ZvReveal {
                    id: reveal
                    required property var modelData
                    required property int index
                    width: results.width
                    delay: detect.revealDelay(index)
                    duration: 260
                    offset: 8
                    Rectangle {
                        id: card
                        readonly property var s: reveal.modelData
                        readonly property var colors: DepreciationFormats.categoryColors(ZvTheme.isDark, s.category)
                        objectName: "depreciationDetectCard"
                        width: parent.width
                        height: Math.max(middle.implicitHeight, right.implicitHeight) + 24
                        radius: 12
                        color: cardHover.hovered ? (ZvTheme.isDark ? "#14F59E0B" : "#FFFBEB") : "transparent"
                        border.color: cardHover.hovered ? "#FCD34D" : ZvTheme.border
                        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                        HoverHandler { id: cardHover }
                        Rectangle {
                            id: box
                            x: 12; y: 12
                            width: 40; height: 40; radius: 10
                            color: card.colors.background
                            ZvIcon { anchors.centerIn: parent; icon: DepreciationFormats.categoryIcon(card.s.category); size: 15; color: card.colors.foreground }
                        }
                        Column {
                            id: middle
                            x: box.x + box.width + 12
                            y: 12
                            width: right.x - x - 12
                            spacing: 4
                            Row {
                                width: parent.width
                                spacing: 6
                                ZvLabel { width: Math.min(implicitWidth, parent.width - chip.width - 6); text: card.s.name; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold); elide: Text.ElideRight; maximumLineCount: 1 }
                                CategoryChip { id: chip; anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, parent.width / 2); upper: true; category: card.s.category; label: card.s.categoryLabel || "" }
                            }
                            ZvLabel { width: parent.width; text: detect.metaLine(card.s); textFormat: Text.PlainText; textStyle: ZvText.xs11(ZvTheme.textMuted); elide: Text.ElideRight; maximumLineCount: 1 }
                            Row {
                                width: parent.width
                                spacing: 8
                                PercentBar { anchors.verticalCenter: parent.verticalCenter; width: 90; barHeight: 4; percent: card.s.confidence; color: DepreciationFormats.confidenceColor(card.s.confidence) }
                                ZvLabel { objectName: "depreciationDetectConfidence"; width: parent.width - 98; text: detect.confidenceLine(card.s); textStyle: ZvText.xs11(ZvTheme.textSecondary); elide: Text.ElideRight }
                            }
                            Row {
                                visible: card.s.nonDepreciable
                                width: parent.width
                                spacing: 6
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF06A); size: 10; color: "#EF4444" }
                                ZvLabel { objectName: "depreciationDetectLand"; width: parent.width - 16; text: qsTr("Terrain : non amortissable, à vérifier avec votre comptable"); textStyle: ZvText.xs11("#EF4444"); wrapMode: Text.Wrap }
                            }
                        }
                        Column {
                            id: right
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            y: 12
                            spacing: 4
                            ZvLabel { anchors.right: parent.right; text: DepreciationFormats.money(card.s.acquisitionCost, detect.currency); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
                            ZvLabel { anchors.right: parent.right; text: detect.lifeLine(card.s); textStyle: ZvText.xs11(ZvTheme.textMuted) }
                            ZvButton {
                                objectName: "depreciationDetectPick"
                                anchors.right: parent.right
                                label: qsTr("Amortir")
                                size: ZvButtonSize.Sm
                                color: "#D97706"
                                icon: ZvIcons.solid(0x2B)
                                onClicked: { if (root.request) root.request.close(card.s); }
                            }
                        }
                    }
                }
            }
        }
    }
}
