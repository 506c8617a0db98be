import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The "legal" section: the customer listing links, then the terms of sale as a PDF or written in
// the editor. Nothing here is saved: the upload and the editor's save belong to the web front end.
SettingsSectionShell {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    readonly property alias legal: legal
    readonly property int year: new Date().getFullYear()

    objectName: "legalDocumentsSection"
    icon: ZvIcons.solid(0xF24E)
    title: qsTr("Documents légaux")
    subtitle: qsTr("Gérez les documents officiels et les exports légaux de votre entreprise.")

    LegalDocumentsSectionState {
        id: legal
        objectName: "legalDocumentsSectionState"
        context: AppServices.pageContext
        controller: root.controller
    }

    function openUpload() {
        ZvOverlays.modal(uploadForm, { title: "Téléverser un document PDF", icon: ZvIcons.solid(0xF1C1), size: ZvModalSize.Md });
    }
    Component { id: uploadForm; LegalTermsUploadForm { notice: legal.webOnlyNotice } }

    SettingsSubheading { icon: ZvIcons.solid(0xF15C); title: qsTr("Documents d'entreprise") }

    // ---- listing card ----
    Rectangle {
        id: listing
        objectName: "legalListingCard"
        readonly property bool wide: width >= 440
        width: parent.width
        height: listingBody.implicitHeight + 32
        radius: 16
        color: ZvTheme.surfaceAlt
        Column {
            id: listingBody
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            Item {
                width: parent.width
                height: listing.wide ? Math.max(lead.height, links.height) : lead.height + 12 + links.height
                Row {
                    id: lead
                    spacing: 12
                    width: listing.wide ? parent.width - links.width - 12 : parent.width
                    LegalIconTile { icon: ZvIcons.solid(0xF15C); active: true }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: lead.width - 60
                        ZvLabel { width: parent.width; text: qsTr("Listing clients"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600); wrapMode: Text.Wrap }
                        ZvLabel { width: parent.width; text: qsTr("Déclarations nationales et intracommunautaires TVA"); textStyle: ZvText.xs(ZvTheme.textMuted); wrapMode: Text.Wrap }
                    }
                }
                Row {
                    id: links
                    x: listing.wide ? parent.width - width : 60
                    y: listing.wide ? (parent.height - height) / 2 : lead.height + 12
                    spacing: 8
                    LegalSquareLink {
                        objectName: "legalListingNational"
                        icon: ZvIcons.solid(0xF1C1)
                        tooltip: legal.hasToken ? qsTr("Listing national") : qsTr("Token manquant")
                        available: legal.hasToken
                        onTapped: legal.openListing(LegalDocumentsSectionState.National)
                    }
                    LegalSquareLink {
                        objectName: "legalListingIntracom"
                        icon: ZvIcons.solid(0xF0AC)
                        tooltip: qsTr("Listing intracommunautaire")
                        iconColor: "#FF7C3AED"
                        background: "#FFF5F3FF"
                        hoverBackground: "#FFEDE9FE"
                        available: legal.hasShopId
                        onTapped: legal.openListing(LegalDocumentsSectionState.Intracom)
                    }
                    LegalSquareLink {
                        objectName: "legalListingXml"
                        icon: ZvIcons.solid(0xF121)
                        tooltip: qsTr("Export XML")
                        available: legal.hasShopId
                        onTapped: legal.openListing(LegalDocumentsSectionState.Xml)
                    }
                }
            }
            ZvLabel {
                width: parent.width
                text: qsTr("Exportez les listings clients au format PDF, XML ou intracom.")
                textStyle: ZvText.xs(ZvTheme.textMuted)
                wrapMode: Text.Wrap
            }
        }
    }

    Item { width: 1; height: 24 }
    SettingsSubheading { icon: ZvIcons.solid(0xF56C); title: qsTr("Conditions générales") }

    // ---- mode selector ----
    Row {
        width: parent.width
        spacing: 12
        LegalModeCard {
            objectName: "legalModePdf"
            width: (parent.width - 12) / 2
            icon: ZvIcons.solid(0xF1C1)
            title: qsTr("Fichier PDF")
            subtitle: qsTr("Importez un document PDF")
            selected: legal.mode === LegalDocumentsSectionState.Pdf
            onTapped: legal.pickMode(LegalDocumentsSectionState.Pdf)
        }
        LegalModeCard {
            objectName: "legalModeEditor"
            width: (parent.width - 12) / 2
            icon: ZvIcons.solid(0xF044)
            title: qsTr("Éditeur intégré")
            subtitle: qsTr("Rédigez vos conditions")
            selected: legal.mode === LegalDocumentsSectionState.Editor
            onTapped: legal.pickMode(LegalDocumentsSectionState.Editor)
        }
    }

    Item { width: 1; height: 16; visible: legal.mode !== LegalDocumentsSectionState.None }

    // ---- zones ----
    Rectangle {
        objectName: "legalPdfZone"
        visible: legal.mode === LegalDocumentsSectionState.Pdf
        width: parent.width
        height: visible ? pdfColumn.implicitHeight + 32 : 0
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.border
        Column {
            id: pdfColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            LegalZoneHeader {
                width: parent.width
                icon: ZvIcons.solid(0xF1C1)
                active: legal.hasTermsFile
                ok: legal.hasTermsFile
                status: legal.hasTermsFile ? qsTr("Fichier PDF joint") : qsTr("Aucune mise à jour disponible")
                action: Component {
                    LegalSoftButton {
                        objectName: "legalUploadButton"
                        label: legal.hasTermsFile ? qsTr("Remplacer") : qsTr("Télécharger")
                        onTapped: root.openUpload()
                    }
                }
            }
            ZvLabel {
                width: parent.width
                text: qsTr("Téléchargez vos CGV officielles pour les intégrer à vos documents.")
                textStyle: ZvText.xs(ZvTheme.textMuted)
                wrapMode: Text.Wrap
            }
            Item {
                objectName: "legalViewFile"
                visible: legal.hasTermsFile
                width: viewFileRow.implicitWidth
                height: viewFileRow.implicitHeight
                Row {
                    id: viewFileRow
                    spacing: 6
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF06E); size: 12; color: "#FF4F46E5" }
                    ZvLabel { text: qsTr("Voir le fichier actuel"); textStyle: ZvText.xs("#FF4F46E5", 500) }
                }
                ZvHover {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onTapped: legal.openCurrentFile()
                }
            }
        }
    }
    Rectangle {
        objectName: "legalEditorZone"
        visible: legal.mode === LegalDocumentsSectionState.Editor
        width: parent.width
        height: visible ? editorColumn.implicitHeight + 32 : 0
        radius: 16
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.border
        Column {
            id: editorColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            LegalZoneHeader {
                width: parent.width
                icon: ZvIcons.solid(0xF1EA)
                active: legal.hasTermsHtml
                ok: legal.hasTermsHtml
                status: legal.hasTermsHtml ? qsTr("Contenu enregistré avec succès") : qsTr("Aucune condition rédigée")
                action: Component {
                    ZvButton {
                        objectName: "legalOpenEditor"
                        label: legal.hasTermsHtml ? qsTr("Modifier") : qsTr("Rédiger")
                        variant: ZvButtonVariant.Gradient
                        size: ZvButtonSize.Sm
                        icon: ZvIcons.solid(0xF304)
                        onClicked: legal.openEditor()
                    }
                }
            }
            LegalHtmlPreview {
                objectName: "legalTermsPreview"
                visible: legal.hasTermsHtml
                width: parent.width
                html: legal.termsHtml
                maxHeight: 200
            }
            Rectangle {
                objectName: "legalTermsPlaceholder"
                visible: !legal.hasTermsHtml
                width: parent.width
                height: 120
                radius: 12
                color: ZvTheme.surfaceAlt
                Column {
                    anchors.centerIn: parent
                    spacing: 8
                    ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF044); size: 20; color: ZvTheme.textFaint }
                    ZvLabel { text: qsTr("Aucune condition rédigée"); textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
            }
        }
    }
}
