import QtQuick
import QtQuick.Controls.Basic as Basic
import Orvantis.App
import Orvantis.Ui
import Orvantis.Bank

// The body of "Pièces détectées": one card per bank line with its suggested documents, each linked with one tap, and
// a search for another document. A linked line fades out; once the last one has left, the modal closes with true.
Item {
    id: root

    property var items: []
    property var focusTx: null
    readonly property alias state: st

    implicitWidth: 720
    readonly property real windowHeight: root.Window.window ? root.Window.window.height : 800
    // On a phone the sheet scrolls the whole body; on a wider panel the body scrolls its own list.
    readonly property bool narrow: width > 0 && width < 600
    implicitHeight: narrow ? Math.max(200, list.implicitHeight + 40) : Math.max(320, Math.min(680, windowHeight * 0.85 - 90))

    BankReviewState {
        id: st
        objectName: "bankReviewState"
        context: AppServices.pageContext
        items: root.items
        focusTx: root.focusTx
        onAllLinked: root.ZvOverlay.close(true)
    }
    // While the line is highlighted, it is centred again as the rows and the sheet around them are laid out.
    property bool centring: false
    Component.onCompleted: {
        // The state has its rows by now: it heard its context before the body completed.
        if (st.focusIndex >= 0) {
            root.centring = true;
            centringEnd.start();
            Qt.callLater(root.scrollToFocus);
        }
    }
    Timer { id: centringEnd; interval: 1800; onTriggered: root.centring = false }
    onHeightChanged: if (root.centring) Qt.callLater(root.scrollToFocus)
    // Centres the focused line in whatever scrolls it: the body's own list, or on a phone the sheet around the body.
    function scrollToFocus() {
        const row = rows.itemAt(st.focusIndex);
        if (!row)
            return;
        let view = flick;
        if (root.narrow) {
            view = root.parent;
            while (view && !(view instanceof Flickable))
                view = view.parent;
            if (!view)
                return;
        }
        const centre = row.mapToItem(view.contentItem, 0, row.height / 2).y;
        scroll.stop();
        scroll.target = view;
        scroll.to = Math.max(0, Math.min(centre - view.height / 2, view.contentHeight - view.height));
        scroll.start();
    }

    Column {
        objectName: "bankReviewAllLinked"
        visible: st.rows.length === 0
        anchors.centerIn: parent
        spacing: 10
        ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF058); size: 30; color: "#FF059669" }
        ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Tout est lié · aucune suggestion en attente."); textStyle: ZvText.sm(ZvTheme.textSecondary) }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        interactive: !root.narrow
        contentHeight: list.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        Basic.ScrollBar.vertical: ZvScrollBar {}
        NumberAnimation { id: scroll; target: flick; property: "contentY"; duration: 150; easing.type: Easing.OutCubic }

        Column {
            id: list
            x: 20
            y: 20
            width: flick.width - 40
            spacing: 12
            onImplicitHeightChanged: if (root.centring) Qt.callLater(root.scrollToFocus)
            Repeater {
                id: rows
                model: st.rows
                Rectangle {
                    id: card
                    required property BankReviewItem modelData
                    readonly property BankReviewItem it: modelData
                    objectName: "bankReviewItem"
                    width: list.width
                    height: body.implicitHeight + 24
                    radius: 12
                    color: ZvTheme.surface
                    border.width: it.focused ? 2 : 1
                    border.color: it.focused ? "#FFFBBF24" : ZvTheme.border
                    Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                    opacity: it.removing ? 0 : 1
                    transform: Translate { x: card.it.removing ? card.width * 0.06 : 0; Behavior on x { NumberAnimation { duration: 280 } } }
                    Behavior on opacity { NumberAnimation { duration: 280 } }

                    Column {
                        id: body
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 8

                        Item {
                            width: parent.width
                            height: Math.max(headText.implicitHeight, amount.implicitHeight)
                            Column {
                                id: headText
                                anchors.left: parent.left
                                anchors.right: amount.left
                                anchors.rightMargin: 10
                                ZvLabel { width: parent.width; elide: Text.ElideRight; text: card.it.counterpart; textStyle: ZvText.sans(ZvTheme.textPrimary, 12, 600) }
                                ZvLabel { width: parent.width; elide: Text.ElideRight; text: card.it.details; textStyle: ZvText.sans(ZvTheme.textMuted, 10) }
                            }
                            ZvLabel {
                                id: amount
                                objectName: "bankReviewAmount"
                                anchors.right: parent.right
                                text: card.it.amountText
                                textStyle: ZvText.sans(card.it.amountPositive ? "#FF059669" : "#FFEF4444", 14, 700)
                            }
                        }

                        Repeater {
                            model: card.it.suggestions
                            Rectangle {
                                id: suggestion
                                required property var modelData
                                objectName: "bankReviewSuggestion"
                                width: body.width
                                height: Math.max(44, sugText.implicitHeight + 16)
                                radius: 8
                                color: ZvTheme.isDark ? "#FF1F2937" : "#FFF9FAFB"
                                Column {
                                    id: sugText
                                    x: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - sugButton.width - 30
                                    spacing: 3
                                    Row {
                                        spacing: 8
                                        AttachmentChip { label: suggestion.modelData.number; icon: ZvIcons.solid(0xF15C) }
                                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: suggestion.modelData.meta; textStyle: ZvText.sans(ZvTheme.textSecondary, 11, 500) }
                                    }
                                    ZvLabel {
                                        visible: suggestion.modelData.reasons.length > 0
                                        width: parent.width
                                        elide: Text.ElideRight
                                        text: suggestion.modelData.reasons
                                        textStyle: ZvText.sans(ZvTheme.textMuted, 10)
                                    }
                                }
                                ZvButton {
                                    id: sugButton
                                    objectName: "bankReviewLinkSuggestion"
                                    anchors.right: parent.right
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    size: ZvButtonSize.Sm
                                    label: suggestion.modelData.label
                                    icon: suggestion.modelData.failed ? ZvIcons.solid(0xF06A) : null
                                    variant: ZvButtonVariant.Gradient
                                    gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"])
                                    sending: suggestion.modelData.running
                                    onClicked: card.it.linkSuggestion(suggestion.modelData.documentId)
                                }
                            }
                        }

                        ZvTextField {
                            objectName: "bankReviewSearch"
                            width: body.width
                            prefixIcon: ZvIcons.solid(0xF002)
                            placeholder: card.it.placeholder
                            text: card.it.searchText
                            onChanged: (text) => card.it.search(text)
                            onActiveFocusChanged: if (activeFocus) card.it.searchFocused()
                        }

                        ZvLabel {
                            visible: card.it.searched && card.it.documents.length === 0
                            text: qsTr("Aucun document trouvé.")
                            textStyle: ZvText.sans(ZvTheme.textMuted, 10)
                        }
                        Repeater {
                            model: card.it.documents
                            Rectangle {
                                id: doc
                                required property var modelData
                                objectName: "bankReviewDocument"
                                width: body.width
                                height: Math.max(44, docText.implicitHeight + 16)
                                radius: 8
                                color: modelData.match ? (ZvTheme.isDark ? "#22059669" : "#FFECFDF5") : ZvTheme.surface
                                border.color: modelData.match ? (ZvTheme.isDark ? "#55059669" : "#FFD1FAE5") : ZvTheme.border
                                Column {
                                    id: docText
                                    x: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - docButton.width - 30
                                    spacing: 3
                                    Row {
                                        spacing: 8
                                        AttachmentChip {
                                            label: doc.modelData.label
                                            icon: ZvIcons.solid(0xF15C)
                                            background: doc.modelData.background
                                            borderColor: doc.modelData.border
                                            foreground: doc.modelData.foreground
                                        }
                                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: doc.modelData.meta; textStyle: ZvText.sans(ZvTheme.textMuted, 10) }
                                    }
                                    Row {
                                        ZvLabel { text: doc.modelData.totals; textStyle: ZvText.sans(ZvTheme.textMuted, 10) }
                                        ZvLabel { visible: doc.modelData.match; text: qsTr(" · montant identique"); textStyle: ZvText.sans("#FF059669", 10, 600) }
                                    }
                                }
                                ZvButton {
                                    id: docButton
                                    objectName: "bankReviewLinkDocument"
                                    anchors.right: parent.right
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    size: ZvButtonSize.Sm
                                    label: doc.modelData.label2
                                    icon: doc.modelData.failed ? ZvIcons.solid(0xF06A) : null
                                    variant: doc.modelData.enabled ? ZvButtonVariant.Gradient : ZvButtonVariant.Secondary
                                    gradient: ZvGradients.linear(["#FF6366F1", "#FF7C3AED"])
                                    enabled: doc.modelData.enabled
                                    sending: doc.modelData.running
                                    onClicked: card.it.linkDocument(doc.modelData.id)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
