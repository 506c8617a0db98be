import QtQuick
import Orvantis.Ui
import Orvantis.Customers

// The party import assistant's body: choose a file, look at the plan, run the writes with their
// progress, then read the outcome. Everything it shows comes from its PartyImportBodyState.
Column {
    id: root

    property PartyImportBodyState importState
    readonly property color accent: importState ? importState.accent : ZvTheme.accent
    readonly property int step: importState ? importState.step : PartyImportBodyState.Select

    width: parent ? parent.width : 640
    spacing: 16

    // A notice: an icon and a small text in the danger, warning or information tone.
    component Notice: Rectangle {
        id: notice
        property string text
        property string tone: "info"
        readonly property color toneColor: tone === "danger" ? "#DC2626" : (tone === "warning" ? "#D97706" : "#2563EB")
        width: root.width
        height: noticeText.implicitHeight + 20
        radius: 10
        color: Qt.rgba(toneColor.r, toneColor.g, toneColor.b, ZvTheme.isDark ? 0.16 : 0.08)
        border.color: Qt.rgba(toneColor.r, toneColor.g, toneColor.b, 0.35)
        ZvIcon {
            x: 12
            y: 11
            size: 14
            color: notice.toneColor
            icon: notice.tone === "danger" ? "fa-solid fa-circle-exclamation" : (notice.tone === "warning" ? "fa-solid fa-triangle-exclamation" : "fa-solid fa-circle-info")
        }
        ZvLabel {
            id: noticeText
            x: 34
            y: 10
            width: notice.width - 46
            wrapMode: Text.Wrap
            text: notice.text
            textStyle: ZvText.s13(notice.toneColor)
        }
    }

    // ---- step select ----
    Column {
        width: root.width
        spacing: 14
        visible: root.step === PartyImportBodyState.Select

        ZvLabel {
            visible: root.importState && root.importState.supplier
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Importez vos fournisseurs depuis un fichier Excel ou CSV. Téléchargez le modèle pour connaître le format attendu.")
            textStyle: ZvText.sm(ZvTheme.textSecondary)
        }

        Rectangle {
            id: zone
            objectName: "importFileZone"
            readonly property bool inert: root.importState ? root.importState.busy : true
            width: parent.width
            height: 148
            radius: 16
            color: zoneHover.hovered && !inert ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.06) : ZvTheme.surfaceAlt
            border.width: 2
            border.color: zoneHover.hovered && !inert ? root.accent : ZvTheme.border
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
            HoverHandler { id: zoneHover; enabled: !zone.inert; cursorShape: Qt.PointingHandCursor }
            TapHandler { enabled: !zone.inert; onTapped: root.importState.pick() }

            Column {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 6
                visible: !root.importState || !root.importState.hasFile
                ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: "fa-solid fa-file-arrow-up"; size: 30; color: root.accent }
                ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Glissez un fichier ici"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("ou cliquez pour sélectionner"); textStyle: ZvText.s13(ZvTheme.textMuted) }
                ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Formats acceptés : .xlsx, .csv"); textStyle: ZvText.xs(ZvTheme.textFaint) }
            }
            Row {
                anchors.centerIn: parent
                spacing: 12
                visible: root.importState && root.importState.hasFile
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-file-excel"; size: 30; color: root.accent }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, zone.width - 140)
                    ZvLabel {
                        width: Math.min(implicitWidth, zone.width - 140)
                        elide: Text.ElideMiddle
                        text: root.importState ? root.importState.fileName : ""
                        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                    }
                    ZvLabel { text: root.importState ? root.importState.sizeText : ""; textStyle: ZvText.s13(ZvTheme.textMuted) }
                }
                ZvIconButton {
                    objectName: "importRemoveFile"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "fa-solid fa-xmark"
                    tooltip: qsTr("Retirer le fichier")
                    enabled: !zone.inert
                    onClicked: root.importState.removeFile()
                }
            }
            Rectangle {
                objectName: "importProgress"
                visible: zone.inert && root.importState && root.importState.busy
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 96
                height: 4
                radius: 2
                color: ZvTheme.border
                Rectangle {
                    objectName: "importProgressFill"
                    width: parent.width * (root.importState ? root.importState.readProgress : 0)
                    height: parent.height
                    radius: 2
                    color: root.accent
                }
            }
        }

        Notice {
            objectName: "importError"
            visible: root.importState && root.importState.errorText.length > 0
            tone: "danger"
            text: root.importState ? root.importState.errorText : ""
        }

        Rectangle {
            width: parent.width
            height: formatColumn.implicitHeight + 28
            radius: 12
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, ZvTheme.isDark ? 0.10 : 0.05)
            border.color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.3)
            Column {
                id: formatColumn
                x: 16
                y: 14
                width: parent.width - 32
                spacing: 6
                ZvLabel { text: qsTr("Format du fichier"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                Repeater {
                    model: root.importState && root.importState.supplier
                        ? [["id", qsTr("ID du fournisseur (optionnel, pour mise à jour)")], ["company / entreprise", qsTr("Société (obligatoire)")],
                           ["contact_person", qsTr("Personne de contact")], ["vat_number / tva", qsTr("Numéro de TVA")], ["email", qsTr("Adresse email")],
                           ["iban / bic", qsTr("Coordonnées bancaires")]]
                        : [["id", qsTr("ID du client (optionnel, pour mise à jour)")], ["first_name / prenom", qsTr("Prénom")], ["last_name / nom", qsTr("Nom")],
                           ["company / entreprise", qsTr("Société")], ["email", qsTr("Adresse email")], ["company_identification / tva", qsTr("Numéro de TVA")]]
                    delegate: Text {
                        required property var modelData
                        width: formatColumn.width
                        wrapMode: Text.Wrap
                        textFormat: Text.StyledText
                        font.family: ZvText.s13().family
                        font.pixelSize: 13
                        color: ZvTheme.textSecondary
                        text: "• <b>" + modelData[0] + "</b> : " + modelData[1]
                    }
                }
                ZvLabel {
                    width: parent.width
                    wrapMode: Text.Wrap
                    font.italic: true
                    objectName: "importUpdateHint"
                    // The party's word is part of each kind's text: other languages agree the sentence with it.
                    text: root.importState && root.importState.supplier ? qsTr("Si l'ID, le numéro de TVA ou l'e-mail existe, le fournisseur sera mis à jour. Sinon, un nouveau sera créé.")
                                                                        : qsTr("Si l'ID, le numéro de TVA ou l'e-mail existe, le client sera mis à jour. Sinon, un nouveau sera créé.")
                    textStyle: ZvText.s13(ZvTheme.textMuted)
                }
                Flow {
                    width: parent.width
                    spacing: 16
                    ZvButton {
                        variant: ZvButtonVariant.Link
                        size: ZvButtonSize.Sm
                        icon: "fa-solid fa-download"
                        color: root.accent
                        label: qsTr("Télécharger le modèle Excel")
                        onClicked: root.importState.downloadTemplate("xlsx")
                    }
                    ZvButton {
                        variant: ZvButtonVariant.Link
                        size: ZvButtonSize.Sm
                        icon: "fa-solid fa-download"
                        color: root.accent
                        label: qsTr("Télécharger le modèle CSV")
                        onClicked: root.importState.downloadTemplate("csv")
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8
            ZvButton { label: qsTr("Annuler"); variant: ZvButtonVariant.Secondary; onClicked: root.importState.close() }
            ZvButton {
                objectName: "importAnalyze"
                label: qsTr("Importer")
                icon: "fa-solid fa-upload"
                color: root.accent
                enabled: root.importState && root.importState.hasFile && !root.importState.busy
                loading: root.importState ? root.importState.busy : false
                onClicked: root.importState.analyze()
            }
        }
    }

    // ---- step preview ----
    Column {
        width: root.width
        spacing: 14
        visible: root.step === PartyImportBodyState.Preview

        Row {
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-file-excel"; color: root.accent }
            ZvLabel {
                width: Math.min(implicitWidth, root.width - 30)
                elide: Text.ElideMiddle
                text: ZvTr.fill(qsTr("{p1} · {rowsCount} ligne(s)"), { p1: root.importState ? root.importState.fileName : "", rowsCount: root.importState ? root.importState.rowsCount : 0 })
                textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
            }
        }

        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.importState ? root.importState.counters : []
                delegate: Rectangle {
                    required property var modelData
                    width: root.width >= 560 ? (root.width - 32) / 5 : (root.width - 16) / 3
                    height: 68
                    radius: 12
                    color: "transparent"
                    border.color: ZvTheme.border
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        ZvLabel {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.count
                            textStyle: ZvText.xl(modelData.color.length > 0 ? modelData.color : ZvTheme.textMuted, 700)
                        }
                        ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: modelData.label; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                }
            }
        }

        ZvLabel { text: qsTr("Colonnes reconnues"); textStyle: ZvText.s13(ZvTheme.textPrimary, 600) }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: root.importState ? root.importState.recognised : []
                delegate: ZvBadge { required property var modelData; text: modelData; variant: ZvBadgeVariant.Outline; size: ZvBadgeSize.Sm }
            }
        }

        Notice { visible: root.importState && root.importState.unknownText.length > 0; tone: "warning"; text: root.importState ? root.importState.unknownText : "" }
        Notice { visible: root.importState && root.importState.unsupportedText.length > 0; tone: "warning"; text: root.importState ? root.importState.unsupportedText : "" }

        Column {
            width: parent.width
            spacing: 2
            ZvCheckbox {
                objectName: "importUpdateExisting"
                enabled: root.importState ? !root.importState.busy : false
                value: root.importState ? root.importState.updateExisting : true
                // The box translates its label.
                label: "Mettre à jour les fiches existantes"
                onToggled: next => root.importState.updateExisting = next !== false
            }
            ZvLabel {
                x: 26
                width: parent.width - 26
                wrapMode: Text.Wrap
                text: root.importState && root.importState.supplier
                    ? qsTr("Un fournisseur déjà présent (même ID, numéro de TVA, e-mail ou nom) est mis à jour avec les valeurs du fichier. Décochez pour ignorer ces doublons.")
                    : qsTr("Un client déjà présent (même ID, numéro de TVA, e-mail ou code client) est complété : seuls ses champs vides sont remplis. Décochez pour ignorer ces doublons.")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }

        Rectangle {
            width: parent.width
            height: Math.min(320, rowsList.contentHeight + 2)
            radius: 12
            color: "transparent"
            border.color: ZvTheme.border
            clip: true
            ZvListView {
                id: rowsList
                objectName: "importRowsList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: root.importState ? root.importState.previewRows : []
                delegate: Item {
                    id: planRow
                    required property var modelData
                    required property int index
                    width: rowsList.width
                    height: Math.max(44, rowText.implicitHeight + 18)
                    Rectangle { visible: planRow.index > 0; width: parent.width; height: 1; color: ZvTheme.divider }
                    ZvLabel {
                        x: 12
                        y: 12
                        width: 72
                        text: planRow.modelData.line
                        textStyle: ZvText.xs(ZvTheme.textMuted)
                    }
                    Column {
                        id: rowText
                        x: 88
                        y: 9
                        width: planRow.width - 88 - badge.width - 24
                        ZvLabel { width: parent.width; elide: Text.ElideRight; text: planRow.modelData.name; textStyle: ZvText.sm(ZvTheme.textPrimary, 500) }
                        Repeater {
                            model: planRow.modelData.details
                            delegate: ZvLabel {
                                required property var modelData
                                width: rowText.width
                                wrapMode: Text.Wrap
                                text: modelData
                                textStyle: ZvText.xs(planRow.modelData.isError ? "#DC2626" : ZvTheme.textMuted)
                            }
                        }
                    }
                    ZvBadge {
                        id: badge
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        y: 11
                        text: planRow.modelData.badge
                        variant: planRow.modelData.tone
                        size: ZvBadgeSize.Sm
                    }
                }
            }
        }

        ZvLabel {
            visible: root.importState && root.importState.previewLimited
            width: parent.width
            wrapMode: Text.Wrap
            text: ZvTr.fill(qsTr("Aperçu limité aux {maxRows} premières lignes (toutes seront importées)."), { maxRows: 300 })
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }

        Row {
            anchors.right: parent.right
            spacing: 8
            ZvButton { label: qsTr("Retour"); variant: ZvButtonVariant.Secondary; onClicked: root.importState.back() }
            ZvButton {
                objectName: "importRun"
                readonly property int toWrite: root.importState ? root.importState.toWrite : 0
                label: toWrite === 0 ? qsTr("Rien à importer") : ZvTr.fill(qsTr("Importer {toWrite} ligne(s)"), { toWrite: toWrite })
                icon: "fa-solid fa-upload"
                color: root.accent
                enabled: toWrite > 0 && !root.importState.busy
                loading: root.importState ? root.importState.busy : false
                onClicked: root.importState.run()
            }
        }
    }

    // ---- step running ----
    Column {
        width: root.width
        spacing: 12
        visible: root.step === PartyImportBodyState.Running
        topPadding: 12
        bottomPadding: 12

        ZvLabel {
            objectName: "importRunning"
            text: ZvTr.fill(qsTr("Import en cours… {done} / {total}"), { done: root.importState ? root.importState.processed : 0, total: root.importState ? root.importState.total : 0 })
            textStyle: ZvText.base(ZvTheme.textPrimary, 600)
        }
        Rectangle {
            width: parent.width
            height: 10
            radius: 5
            color: ZvTheme.border
            Rectangle {
                readonly property real fraction: !root.importState || root.importState.total === 0 ? 1 : root.importState.processed / root.importState.total
                width: parent.width * fraction
                height: parent.height
                radius: 5
                color: root.accent
                Behavior on width { NumberAnimation { duration: 150 } }
            }
        }
        ZvLabel { text: qsTr("Ne fermez pas cette fenêtre pendant l'import."); textStyle: ZvText.s13(ZvTheme.textMuted) }
    }

    // ---- step done ----
    Column {
        width: root.width
        spacing: 12
        visible: root.step === PartyImportBodyState.Done

        Row {
            spacing: 10
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                icon: root.importState && root.importState.reportHasErrors ? "fa-solid fa-triangle-exclamation" : "fa-solid fa-circle-check"
                color: root.importState && root.importState.reportHasErrors ? "#D97706" : "#16A34A"
            }
            ZvLabel {
                objectName: "importSummary"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 40)
                wrapMode: Text.Wrap
                text: root.importState ? ZvTr.fill(root.importState.supplier ? qsTr("{created} fournisseur(s) importé(s), {updated} mis à jour.") : qsTr("{created} client(s) importé(s), {updated} mis à jour."),
                                                   { created: root.importState.created, updated: root.importState.updated }) : ""
                textStyle: ZvText.base(ZvTheme.textPrimary, 600)
            }
        }
        ZvLabel {
            visible: text.length > 0
            text: root.importState ? root.importState.skippedSummary : ""
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        Rectangle {
            visible: root.importState && root.importState.errorLines.length > 0
            width: parent.width
            height: Math.min(220, errorsFlick.contentHeight + 20)
            radius: 10
            color: ZvTheme.isDark ? Qt.rgba(0.86, 0.15, 0.15, 0.14) : "#FEF2F2"
            Flickable {
                id: errorsFlick
                anchors.fill: parent
                anchors.margins: 10
                clip: true
                contentHeight: errorsColumn.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: errorsColumn
                    width: errorsFlick.width
                    spacing: 4
                    Repeater {
                        model: root.importState ? root.importState.errorLines : []
                        delegate: ZvLabel { required property var modelData; width: errorsColumn.width; wrapMode: Text.Wrap; text: modelData; textStyle: ZvText.s13("#DC2626") }
                    }
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            ZvButton {
                visible: root.importState && root.importState.reportCount > 0
                label: qsTr("Télécharger le rapport")
                variant: ZvButtonVariant.Secondary
                icon: "fa-solid fa-download"
                onClicked: root.importState.downloadReport()
            }
            ZvButton { objectName: "importClose"; label: qsTr("Fermer"); color: root.accent; onClicked: root.importState.close() }
        }
    }
}
