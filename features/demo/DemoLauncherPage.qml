import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Demo

// The home page of demo mode: the guided tours grouped by business area, with the progress, a
// search over titles, descriptions and groups, one card per tour and the footer's notice.
Rectangle {
    id: page

    readonly property alias state: launcher
    readonly property bool mobile: ZvBreakpoint.of(width) === ZvBreakpoint.Mobile
    readonly property var brandGradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))

    color: ZvTheme.pageBg

    DemoLauncherState {
        id: launcher
        objectName: "demoLauncherState"
        context: AppServices.pageContext
        controller: AppServices.demo
    }

    // A tour a link asked for starts shortly after the first frame; the id is consumed either way.
    Component.onCompleted: ZvLater.call(page, () => {
        if (page.visible)
            launcher.startPendingTour(600)
    })

    function askReset() {
        const request = ZvOverlays.confirm({
            title: "Réinitialiser les données de démo ?",
            message: "Supprime les clients, fournisseurs et documents marqués « (démo) » créés pendant les visites. Les données de base du compte de démonstration ne sont pas touchées.",
            confirmLabel: "Réinitialiser",
            type: ZvConfirmType.Warning,
            icon: "fa-solid fa-rotate-left"
        });
        request.completed.connect(result => {
            if (result === true && page.visible)
                launcher.resetDemoData();
        });
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: content.height + 2 * content.y
        clip: true

        Column {
            id: content
            readonly property real margin: page.mobile ? 16 : 24
            x: Math.max(margin, (page.width - width) / 2)
            y: margin
            width: Math.min(1180, page.width - 2 * margin)
            spacing: 16

            ZvReveal {
                width: parent.width
                // On the brand gradient, top left to bottom right.
                Item {
                    objectName: "demoHero"
                    width: content.width
                    height: hero.implicitHeight + 48
                    ZvGradientBox {
                        anchors.fill: parent
                        radius: 20
                        gradient: ZvDashboardLists.brandGradient()
                    }
                    Column {
                        id: hero
                        x: 24; y: 24
                        width: parent.width - 48
                        spacing: 12
                        Flow {
                            width: parent.width
                            spacing: 8
                            ZvBadge { text: qsTr("MODE DÉMO"); icon: "fa-solid fa-wand-magic-sparkles"; backgroundColor: Qt.rgba(1, 1, 1, 0.2); textColor: "white" }
                            ZvBadge { visible: text !== ""; text: AppServices.demo.demoEmail; backgroundColor: Qt.rgba(1, 1, 1, 0.2); textColor: "white" }
                        }
                        Text {
                            text: qsTr("Découvrez Orvantis")
                            color: "white"
                            font.pixelSize: page.mobile ? 24 : 30
                            font.bold: true
                        }
                        Text {
                            width: Math.min(680, parent.width)
                            wrapMode: Text.WordWrap
                            color: "white"
                            font.pixelSize: 14
                            text: qsTr("{total} visites guidées pas à pas sur un compte de démonstration : ventes, achats, banque et trésorerie, TVA et fiscalité, gestion, paramètres. Cherchez un sujet, lancez une visite, suivez la bulle, ou cliquez vous-même.").replace("{total}", launcher.total)
                        }
                        Rectangle {
                            objectName: "demoProgressTrack"
                            width: parent.width
                            height: 6
                            radius: 3
                            color: Qt.rgba(1, 1, 1, 0.2)
                            Rectangle {
                                objectName: "demoProgressFill"
                                height: parent.height
                                radius: 3
                                color: "white"
                                width: parent.width * (launcher.total > 0 ? Math.max(0, Math.min(1, launcher.done / launcher.total)) : 0)
                                Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
                            }
                        }
                        Text {
                            objectName: "demoHeroProgress"
                            color: "white"
                            font.pixelSize: 13
                            text: qsTr("{done} / {total} visites vues").replace("{done}", launcher.done).replace("{total}", launcher.total)
                                + (launcher.created > 0 ? " " + qsTr("· {created} élément(s) de démo à nettoyer").replace("{created}", launcher.created) : "")
                        }
                    }
                }
            }

            ZvReveal {
                width: parent.width
                delay: ZvReveal.stagger(1)
                Flow {
                    width: content.width
                    spacing: 12
                    ZvTextField {
                        id: search
                        objectName: "demo-launcher-search"
                        width: page.mobile ? content.width : 380
                        prefixIcon: "fa-solid fa-magnifying-glass"
                        placeholder: qsTr("Rechercher une visite (facture, TVA, banque…)")
                        onChanged: (text) => launcher.query = text
                    }
                    Row {
                        height: search.height
                        spacing: 6
                        ZvIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "fa-solid fa-circle-check"
                            color: launcher.done > 0 ? "#FF10B981" : ZvTheme.textFaint
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            color: ZvTheme.textSecondary
                            font.pixelSize: 13
                            text: qsTr("{done} / {total} visites vues").replace("{done}", launcher.done).replace("{total}", launcher.total)
                        }
                    }
                    ZvButton {
                        objectName: "demoResetSeen"
                        visible: launcher.done > 0
                        size: ZvButtonSize.Sm
                        variant: ZvButtonVariant.Ghost
                        icon: "fa-solid fa-eraser"
                        label: qsTr("Effacer les coches")
                        onClicked: launcher.resetSeen()
                    }
                }
            }

            ZvCard {
                objectName: "demoEmpty"
                visible: launcher.groups.empty
                width: parent.width
                ZvEmptyState {
                    width: parent.width
                    icon: "fa-solid fa-magnifying-glass"
                    title: qsTr("Aucune visite ne correspond")
                    message: qsTr("Essayez un autre mot, par exemple « facture », « TVA » ou « banque ».")
                    action: Component {
                        ZvButton {
                            objectName: "demoClearSearch"
                            size: ZvButtonSize.Sm
                            label: qsTr("Effacer la recherche")
                            onClicked: { search.text = ""; launcher.query = "" }
                        }
                    }
                }
            }

            Repeater {
                model: launcher.groups
                delegate: Column {
                    id: groupColumn
                    required property var modelData
                    required property int index
                    width: content.width
                    spacing: 12
                    bottomPadding: 8

                    ZvReveal {
                        width: parent.width
                        delay: ZvReveal.stagger(2 + groupColumn.index)
                        Row {
                            objectName: "demo-group-" + groupColumn.modelData.label
                            spacing: 10
                            ZvIconBox { size: 32; icon: groupColumn.modelData.icon }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr(groupColumn.modelData.label)
                                color: ZvTheme.textPrimary
                                font.pixelSize: 16
                                font.bold: true
                                elide: Text.ElideRight
                            }
                            ZvBadge {
                                anchors.verticalCenter: parent.verticalCenter
                                text: String(groupColumn.modelData.tours.length)
                                size: ZvBadgeSize.Sm
                            }
                        }
                    }
                    Flow {
                        id: cards
                        readonly property int columns: launcher.columnsFor(width)
                        width: parent.width
                        spacing: 16
                        Repeater {
                            model: groupColumn.modelData.tours
                            delegate: ZvReveal {
                                id: cardReveal
                                required property var modelData
                                required property int index
                                width: (cards.width - 16 * (cards.columns - 1)) / cards.columns
                                delay: ZvReveal.stagger(Math.min(groupColumn.index + index + 2, 10))
                                ZvCard {
                                    objectName: "demo-tour-" + cardReveal.modelData.id
                                    width: cardReveal.width
                                    Column {
                                        width: parent.width
                                        spacing: 8
                                        Row {
                                            spacing: 10
                                            ZvIconBox {
                                                size: 40
                                                icon: cardReveal.modelData.icon
                                                iconColor: "white"
                                                gradient: cardReveal.modelData.seen ? null : page.brandGradient
                                                backgroundColor: "#FF10B981"
                                            }
                                            Column {
                                                spacing: 2
                                                width: parent.parent.width - 50
                                                Text {
                                                    width: parent.width
                                                    elide: Text.ElideRight
                                                    text: qsTr(cardReveal.modelData.title)
                                                    color: ZvTheme.textPrimary
                                                    font.bold: true
                                                    font.pixelSize: 15
                                                }
                                                Text {
                                                    color: ZvTheme.textMuted
                                                    font.pixelSize: 12
                                                    text: qsTr("≈ {durationMinutes} min").replace("{durationMinutes}", cardReveal.modelData.durationMinutes)
                                                        + "  ·  " + qsTr("{stepsCount} étapes").replace("{stepsCount}", cardReveal.modelData.steps)
                                                }
                                                ZvBadge {
                                                    objectName: "demo-seen-" + cardReveal.modelData.id
                                                    visible: cardReveal.modelData.seen
                                                    variant: ZvBadgeVariant.Success
                                                    size: ZvBadgeSize.Sm
                                                    icon: "fa-solid fa-check"
                                                    text: qsTr("Vue")
                                                    Accessible.name: qsTr("Visite vue")
                                                }
                                            }
                                        }
                                        Text {
                                            width: parent.width
                                            wrapMode: Text.WordWrap
                                            text: qsTr(cardReveal.modelData.description)
                                            color: ZvTheme.textSecondary
                                            font.pixelSize: 13
                                        }
                                        Item {
                                            width: parent.width
                                            height: startButton.height
                                            ZvBadge {
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: cardReveal.modelData.writes ? qsTr("Écrit puis nettoie") : qsTr("Lecture seule")
                                                icon: cardReveal.modelData.writes ? "fa-solid fa-broom" : "fa-solid fa-eye"
                                                variant: cardReveal.modelData.writes ? ZvBadgeVariant.Indigo : ZvBadgeVariant.Neutral
                                                ZvTooltip {
                                                    text: !cardReveal.modelData.writes ? "" : qsTr("Crée des données marquées « (démo) », supprimées à la fin.")
                                                }
                                            }
                                            ZvButton {
                                                id: startButton
                                                objectName: "demoStart-" + cardReveal.modelData.id
                                                anchors.right: parent.right
                                                size: ZvButtonSize.Sm
                                                icon: cardReveal.modelData.running ? null : "fa-solid fa-play"
                                                label: cardReveal.modelData.running ? qsTr("En cours…") : cardReveal.modelData.seen ? qsTr("Relancer") : qsTr("Lancer")
                                                enabled: !cardReveal.modelData.running
                                                Accessible.name: qsTr("Lancer {title}").replace("{title}", qsTr(cardReveal.modelData.title))
                                                onClicked: launcher.startTour(cardReveal.modelData.id)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            ZvReveal {
                width: parent.width
                delay: ZvReveal.stagger(6)
                ZvCard {
                    objectName: "demoFooter"
                    width: content.width
                    Flow {
                        width: parent.width
                        spacing: 12
                        ZvIconBox { size: 40; icon: "fa-solid fa-shield-halved" }
                        Text {
                            width: page.mobile ? parent.width : Math.min(520, parent.width - 60)
                            wrapMode: Text.WordWrap
                            color: ZvTheme.textSecondary
                            font.pixelSize: 13
                            text: qsTr("Tout ce qu'une visite crée est marqué « (démo) » et supprimé à la fin de la visite. Envois Peppol, e-mails et imports OCR sont simulés : rien ne sort de la démo.")
                        }
                        ZvButton {
                            objectName: "demoReset"
                            size: ZvButtonSize.Sm
                            variant: ZvButtonVariant.Outline
                            color: "#FFF43F5E"
                            icon: "fa-solid fa-rotate-left"
                            label: qsTr("Réinitialiser les données de démo")
                            loading: launcher.busy
                            onClicked: page.askReset()
                        }
                        ZvButton {
                            objectName: "demoExit"
                            size: ZvButtonSize.Sm
                            variant: ZvButtonVariant.Secondary
                            icon: "fa-solid fa-right-from-bracket"
                            label: qsTr("Quitter la démo")
                            onClicked: launcher.exitDemo()
                        }
                    }
                }
            }
        }
    }
}
