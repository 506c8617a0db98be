import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The purchase credit link panel: the three figures, the documents already linked with their
// unlink buttons, then a search and the documents that can be linked. Its state loads once as the panel opens and
// again after each link or unlink.
Column {
    id: root

    property DocumentCreditLinkState panel: null
    readonly property bool credit: panel ? panel.isCredit : false
    readonly property bool busy: panel ? panel.busy : false

    width: parent ? parent.width : 640
    spacing: 14

    ZvSpinner {
        objectName: "creditLinkLoading"
        visible: root.panel !== null && root.panel.loading
        anchors.horizontalCenter: parent.horizontalCenter
        size: 28
    }

    Column {
        width: root.width
        spacing: 14
        visible: root.panel !== null && !root.panel.loading

        Row {
            width: root.width
            spacing: 16
            Repeater {
                model: root.panel ? [
                    { "caption": qsTr("Montant total"), "value": root.panel.totalText },
                    { "caption": qsTr("Compensé"), "value": root.panel.offsetText },
                    { "caption": qsTr("Reste dû"), "value": root.panel.remainingText }
                ] : []
                delegate: Column {
                    required property var modelData
                    width: (root.width - 32) / 3
                    spacing: 2
                    ZvLabel { text: modelData.caption.toUpperCase(); textStyle: ZvText.xs(ZvTheme.textMuted, 600) }
                    ZvLabel { objectName: "creditLinkFigure"; text: modelData.value; textStyle: ZvText.lg(ZvTheme.textPrimary, 700) }
                }
            }
        }

        ZvLabel { text: root.credit ? qsTr("Factures d'achat liées") : qsTr("Notes de crédit liées"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
        ZvLabel {
            visible: root.panel !== null && root.panel.linkedRows.empty
            text: qsTr("Aucun lien pour le moment")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        Repeater {
            model: root.panel ? root.panel.linkedRows : null
            delegate: Item {
                required property var modelData
                objectName: "creditLinkLinked"
                width: root.width
                height: Math.max(linkedText.implicitHeight, 36)
                Column {
                    id: linkedText
                    width: parent.width - linkedSide.width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { width: parent.width; text: modelData.number; textStyle: ZvText.sm(ZvTheme.textPrimary, 600); elide: Text.ElideRight }
                    ZvLabel { width: parent.width; text: modelData.meta; textStyle: ZvText.xs(ZvTheme.textMuted); elide: Text.ElideRight }
                }
                Row {
                    id: linkedSide
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        ZvLabel { anchors.right: parent.right; text: modelData.offset; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                        ZvLabel { anchors.right: parent.right; text: qsTr("compensé"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                    ZvIconButton {
                        objectName: "creditLinkUnlink"
                        anchors.verticalCenter: parent.verticalCenter
                        size: 32
                        iconSize: 14
                        icon: ZvIcons.solid(0xF127)
                        tooltip: qsTr("Retirer le lien")
                        enabled: !root.busy
                        onClicked: root.panel.unlink(modelData.id)
                    }
                }
            }
        }

        ZvLabel { text: root.credit ? qsTr("Ajouter une facture d'achat") : qsTr("Ajouter une note de crédit"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
        ZvTextField {
            objectName: "creditLinkSearch"
            width: root.width
            placeholder: qsTr("N° de document ou fournisseur")
            prefixIcon: ZvIcons.solid(0xF002)
            onChanged: (value) => { searchDelay.text = value; searchDelay.restart(); }
        }
        Timer {
            id: searchDelay
            property string text
            interval: 300
            onTriggered: root.panel.search(text)
        }
        ZvLabel {
            visible: root.panel !== null && root.panel.candidateRows.empty
            text: root.panel && root.panel.notRead.indexOf("candidates") >= 0 ? qsTr("Chargement impossible") : qsTr("Aucun document trouvé")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        ZvListView {
            id: candidates
            objectName: "creditLinkCandidates"
            visible: count > 0
            width: root.width
            height: Math.min(contentHeight, 280)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.panel ? root.panel.candidateRows : null
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "creditLinkCandidate"
                width: candidates.width
                height: 52
                Rectangle { visible: index > 0; width: parent.width; height: 1; color: ZvTheme.border }
                Column {
                    width: parent.width - candidateSide.width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    ZvLabel { width: parent.width; text: modelData.number; textStyle: ZvText.sm(ZvTheme.textPrimary, 600); elide: Text.ElideRight }
                    ZvLabel { width: parent.width; text: modelData.meta; textStyle: ZvText.xs(ZvTheme.textMuted); elide: Text.ElideRight }
                }
                Item {
                    id: candidateSide
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: modelData.linked ? linkedMark.implicitWidth : linkButton.implicitWidth
                    height: 32
                    ZvLabel {
                        id: linkedMark
                        visible: modelData.linked
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Liée")
                        textStyle: ZvText.xs("#059669", 600)
                    }
                    ZvButton {
                        id: linkButton
                        objectName: "creditLinkLink"
                        visible: !modelData.linked
                        anchors.verticalCenter: parent.verticalCenter
                        size: ZvButtonSize.Sm
                        label: qsTr("Lier")
                        enabled: !root.busy
                        onClicked: root.panel.link(modelData.id)
                    }
                }
            }
        }
    }
}
