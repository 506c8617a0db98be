import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.FixedCharges

// The detection inside its modal: skeleton lines while the backend's analysis loads, its error, or the search
// with the count and monthly total and one card per suggestion kept; "Ajouter" closes the modal with it.
Column {
    id: root

    readonly property alias detectState: detect
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }

    objectName: "fixedChargeDetect"
    width: parent ? parent.width : 512
    spacing: 12

    FixedChargeDetectState {
        id: detect
        context: AppServices.pageContext
    }

    Column {
        visible: detect.loading
        width: parent.width
        spacing: 12
        ZvSkeletonLines { width: parent.width; lines: 4 }
        ZvLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Analyse des mouvements en cours…")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
    }
    ZvLabel {
        objectName: "fixedChargeDetectError"
        visible: !detect.loading && detect.hasError
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: detect.error
        textFormat: Text.PlainText
        textStyle: ZvText.sm("#EF4444")
    }
    Item {
        visible: !detect.loading && !detect.hasError && detect.suggestionCount > 0
        width: parent.width
        height: 36
        ZvSearchBar {
            objectName: "fixedChargeDetectSearch"
            width: parent.width - header.width - 12
            height: 36
            placeholder: qsTr("Filtrer par nom, catégorie, fréquence…")
            debounce: 300
            onChanged: (text) => detect.search = text
        }
        ZvLabel {
            id: header
            objectName: "fixedChargeDetectHeader"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: detect.headerText
            textStyle: ZvText.xs(ZvTheme.textSecondary, Font.DemiBold)
        }
    }
    ZvEmptyState {
        objectName: "fixedChargeDetectEmpty"
        visible: !detect.loading && !detect.hasError && detect.visible.length === 0
        width: parent.width
        compact: true
        icon: ZvIcons.solid(0xF002)
        title: qsTr("Aucune charge récurrente détectée.")
    }
    Column {
        visible: !detect.loading && !detect.hasError
        width: parent.width
        spacing: 8
        Repeater {
            model: detect.visible
            ZvReveal {
                id: reveal
                required property var modelData
                required property int index
                // Unparented as the list goes.
                width: parent ? parent.width : 0
                delay: detect.revealDelay(index)
                duration: 260
                offset: 8
                Rectangle {
                    id: card
                    readonly property var s: reveal.modelData
                    readonly property color tone: detect.confidenceColor(s.confidence)
                    objectName: "fixedChargeDetectCard"
                    width: parent.width
                    height: Math.max(middle.implicitHeight, right.implicitHeight) + 24
                    radius: 12
                    color: cardHover.hovered ? (ZvTheme.isDark ? "#14F59E0B" : "#FFFBEB") : "transparent"
                    border.color: cardHover.hovered ? "#FCD34D" : ZvTheme.border
                    Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                    HoverHandler { id: cardHover }
                    CategoryBox {
                        id: box
                        x: 12; y: 12
                        size: 36; iconSize: 13
                        category: "energy"
                        icon: detect.boxIcon(card.s)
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
                            ZvLabel { width: Math.min(implicitWidth, parent.width - pill.width - 6); text: card.s.name; textFormat: Text.PlainText; textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold); elide: Text.ElideRight; maximumLineCount: 1 }
                            ZvSchedulePill { id: pill; anchors.verticalCenter: parent.verticalCenter; label: detect.frequencyPill(card.s) }
                        }
                        Row {
                            width: parent.width
                            spacing: 6
                            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: detect.sourceIcon(card.s); size: 10; color: ZvTheme.textMuted }
                            ZvLabel { objectName: "fixedChargeDetectDetail"; width: parent.width - 16; text: detect.detailText(card.s); textFormat: Text.PlainText; textStyle: ZvText.xs11(ZvTheme.textSecondary); elide: Text.ElideRight; maximumLineCount: 1 }
                        }
                        Row {
                            width: parent.width
                            spacing: 8
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 90; height: 4; radius: 2
                                color: ZvTheme.isDark ? ZvTheme.borderStrong : "#E5E7EB"
                                Rectangle { width: parent.width * card.s.confidence / 100; height: 4; radius: 2; color: card.tone }
                            }
                            ZvLabel { width: parent.width - 98; text: qsTr("{conf}% confiance").replace("{conf}", card.s.confidence); textStyle: ZvText.xs11(card.tone, Font.DemiBold); elide: Text.ElideRight }
                        }
                    }
                    Column {
                        id: right
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        y: 12
                        spacing: 4
                        ZvLabel { anchors.right: parent.right; text: Ops.money(card.s.amount); textStyle: ZvText.sm(ZvTheme.textPrimary, Font.Bold) }
                        ZvLabel { anchors.right: parent.right; visible: text.length > 0; text: detect.monthlyHint(card.s); textStyle: ZvText.xs11(ZvTheme.textMuted) }
                        ZvButton {
                            objectName: "fixedChargeDetectAdd"
                            anchors.right: parent.right
                            label: qsTr("Ajouter")
                            size: ZvButtonSize.Sm
                            icon: ZvIcons.solid(0x2B)
                            onClicked: { if (root.request) root.request.close(card.s); }
                        }
                    }
                }
            }
        }
    }
}
