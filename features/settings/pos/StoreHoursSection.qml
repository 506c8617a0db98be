import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Settings

// The opening hours ("hours"): the point of sale picker, four figures, the seven days and the special
// days of the chosen point of sale. Read-only: the controls that would change hours are disabled
// with the web front end's note. Alone it sits in the section card; embedded (in the points of sale
// section) in a panel, following the selection it is given.
Loader {
    id: root

    property ShopSettingsController controller
    property ShopSettingsPageState pageState
    property bool embedded: false
    property StoreHoursSelection selection: null
    readonly property alias state: hoursState

    objectName: embedded ? "storeHoursEmbedded" : "storeHoursSection"
    sourceComponent: embedded ? panelFrame : shellFrame

    StoreHoursSectionState {
        id: hoursState
        objectName: "storeHoursSectionState"
        context: AppServices.pageContext
        embedded: root.embedded
        selection: root.selection
    }

    Component {
        id: shellFrame
        SettingsSectionShell {
            width: root.width
            icon: ZvIcons.regular(0xF017)
            title: qsTr("Horaires d’ouverture")
            subtitle: qsTr("Configurez vos horaires réguliers et vos jours spéciaux")
            Loader { width: parent.width; sourceComponent: hoursBody }
        }
    }
    Component {
        id: panelFrame
        StorePanelCard {
            width: root.width
            icon: ZvIcons.regular(0xF017)
            title: qsTr("Horaires d’ouverture")
            subtitle: qsTr("Configurez vos horaires réguliers et vos jours spéciaux")
            Loader { width: parent.width; sourceComponent: hoursBody }
        }
    }

    Component {
        id: hoursBody
        Item {
            implicitHeight: hoursState.loading ? loadingView.implicitHeight + 32
                          : hoursState.hasError ? errorView.implicitHeight + 16 : content.implicitHeight
            ZvLoadingState {
                id: loadingView
                visible: hoursState.loading
                width: parent.width
                y: 16
                text: qsTr("Chargement...")
            }
            OpsErrorState {
                id: errorView
                objectName: "storeHoursError"
                visible: !hoursState.loading && hoursState.hasError
                width: parent.width
                message: hoursState.error
                onRetryRequested: hoursState.reload()
            }
            Loader {
                id: content
                active: !hoursState.loading && !hoursState.hasError
                width: parent.width
                sourceComponent: hoursState.showEmpty ? emptyView : hoursView
            }
        }
    }

    Component {
        id: emptyView
        ZvEmptyState {
            objectName: "storeHoursEmpty"
            compact: true
            icon: ZvIcons.solid(0xF54E)
            title: qsTr("Aucun point de vente configuré")
            message: qsTr("Les horaires sont définis par point de vente. Créez votre premier point de vente pour commencer.")
            action: !root.embedded && root.pageState ? openPosButton : null
        }
    }
    Component {
        id: openPosButton
        ZvButton {
            objectName: "storeHoursOpenPos"
            label: qsTr("Points de vente")
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF54E)
            onClicked: root.pageState.pick("pos")
        }
    }

    Component {
        id: hoursView
        Column {
            id: view
            spacing: 16
            readonly property bool wideRows: width >= 520

            StoreSoonBanner {
                visible: hoursState.soon
                width: parent.width
                pageState: root.pageState
                anchor: "hours"
                message: StoreSections.soonMessage(qsTr("Les horaires par point de vente seront bientôt modifiables ici. En attendant, gérez vos horaires et jours spéciaux sur"))
            }
            ZvSelect {
                objectName: "storeHoursPicker"
                width: parent.width
                label: qsTr("Point de vente")
                icon: ZvIcons.solid(0xF54E)
                helperText: qsTr("Les horaires et jours spéciaux ci-dessous s’appliquent à ce point de vente.")
                items: hoursState.pickerItems
                value: hoursState.selectedId
                placeholder: hoursState.placeholder
                enabled: hoursState.pickerEnabled
                onChanged: value => hoursState.choose(value)
            }
            Grid {
                id: stats
                objectName: "storeHoursStats"
                width: parent.width
                columns: width >= 560 ? 4 : 2
                columnSpacing: 12
                rowSpacing: 12
                readonly property var icons: ({ "open": ZvIcons.solid(0xF00C), "closed": ZvIcons.solid(0xF00D), "ranges": ZvIcons.regular(0xF017), "special": ZvIcons.regular(0xF133) })
                readonly property var colours: ({ "open": ["#FF10B981", "#FF059669"], "closed": ["#FFF87171", "#FFDC2626"], "ranges": ["#FF6366F1", "#FF8B5CF6"], "special": ["#FFF59E0B", "#FFD97706"] })
                Repeater {
                    model: hoursState.stats
                    delegate: StoreHoursStatTile {
                        required property var modelData
                        width: (stats.width - (stats.columns - 1) * 12) / stats.columns
                        icon: stats.icons[modelData.key]
                        label: modelData.label
                        value: modelData.value
                        from: stats.colours[modelData.key][0]
                        to: stats.colours[modelData.key][1]
                    }
                }
            }
            Row {
                spacing: 8
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.regular(0xF133); size: 14; color: "#FF6366F1" }
                ZvLabel { text: qsTr("Horaires hebdomadaires"); textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
                ZvSpinner { objectName: "storeHoursSpinner"; visible: hoursState.hoursLoading; anchors.verticalCenter: parent.verticalCenter; size: 14 }
            }
            Column {
                width: parent.width
                spacing: 8
                Repeater {
                    model: hoursState.days
                    delegate: Rectangle {
                        id: dayRow
                        required property var modelData
                        objectName: "storeHoursDay_" + modelData.weekday
                        width: parent.width
                        height: dayLayout.implicitHeight + 20
                        radius: 12
                        color: modelData.open ? (ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.1) : "#FFF8F9FF") : ZvTheme.surfaceAlt
                        border.width: 1
                        border.color: modelData.open ? Qt.rgba(0.39, 0.4, 0.95, 0.3) : ZvTheme.border
                        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                        Behavior on border.color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }

                        Item {
                            id: dayLayout
                            x: 10
                            y: 10
                            width: parent.width - 20
                            implicitHeight: view.wideRows ? Math.max(40, rangesFlow.implicitHeight) : 40 + 8 + rangesFlow.implicitHeight
                            Rectangle {
                                id: badge
                                width: 40
                                height: 40
                                radius: 10
                                color: dayRow.modelData.open ? "#FF6366F1" : ZvTheme.surface
                                gradient: dayRow.modelData.open ? openGradient : null
                                border.width: dayRow.modelData.open ? 0 : 1
                                border.color: ZvTheme.border
                                Gradient {
                                    id: openGradient
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: "#FF6366F1" }
                                    GradientStop { position: 1; color: "#FF8B5CF6" }
                                }
                                ZvLabel {
                                    anchors.centerIn: parent
                                    text: dayRow.modelData.badge
                                    textStyle: ZvText.xs(dayRow.modelData.open ? "white" : ZvTheme.textMuted, 700)
                                }
                            }
                            Column {
                                id: dayTexts
                                anchors.left: badge.right
                                anchors.leftMargin: 10
                                width: 110
                                height: 40
                                ZvLabel { height: 22; text: dayRow.modelData.label; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                                ZvLabel { height: 18; text: dayRow.modelData.stateText; textStyle: ZvText.xs(dayRow.modelData.open ? "#FF10B981" : ZvTheme.textMuted) }
                            }
                            Flow {
                                id: rangesFlow
                                objectName: "storeHoursRanges"
                                x: view.wideRows ? 160 : 0
                                y: view.wideRows ? (implicitHeight < 40 ? (40 - implicitHeight) / 2 : 0) : 48
                                width: view.wideRows ? parent.width - 160 - actions.width - 8 : parent.width
                                spacing: 6
                                opacity: dayRow.modelData.open ? 1 : 0.4
                                ZvLabel {
                                    visible: dayRow.modelData.ranges.length === 0
                                    height: 26
                                    text: dayRow.modelData.emptyText
                                    font.italic: dayRow.modelData.open
                                    textStyle: ZvText.xs(ZvTheme.textMuted)
                                }
                                Repeater {
                                    model: dayRow.modelData.ranges
                                    delegate: StoreRangeChip {
                                        required property var modelData
                                        text: modelData.text
                                        morning: modelData.morning
                                    }
                                }
                            }
                            Row {
                                id: actions
                                anchors.right: parent.right
                                height: 40
                                spacing: 4
                                StoreWriteHint {
                                    anchors.verticalCenter: parent.verticalCenter
                                    ZvIconButton { icon: ZvIcons.regular(0xF0C5); size: 30 }
                                }
                                StoreWriteHint {
                                    anchors.verticalCenter: parent.verticalCenter
                                    ZvIconButton { icon: ZvIcons.solid(0xF067); size: 30 }
                                }
                                StoreWriteHint {
                                    anchors.verticalCenter: parent.verticalCenter
                                    ZvSwitch { value: dayRow.modelData.open }
                                }
                            }
                        }
                    }
                }
            }

            // Special days.
            Item {
                width: parent.width
                height: specialHead.height + (view.wideRows ? 0 : specialButtons.height + 8)
                Row {
                    id: specialHead
                    width: view.wideRows ? parent.width - specialButtons.width - 12 : parent.width
                    spacing: 8
                    ZvIcon { id: specialIcon; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF783); size: 14; color: "#FFD97706" }
                    Column {
                        width: specialHead.width - specialIcon.width - 8
                        ZvLabel { width: parent.width; text: qsTr("Périodes & jours spéciaux"); textStyle: ZvText.sm(ZvTheme.textPrimary, 700); wrapMode: Text.WordWrap }
                        ZvLabel { width: parent.width; text: qsTr("Vacances, fermetures exceptionnelles, horaires adaptés"); textStyle: ZvText.xs(ZvTheme.textMuted); wrapMode: Text.WordWrap }
                    }
                }
                Row {
                    id: specialButtons
                    x: view.wideRows ? parent.width - width : 0
                    y: view.wideRows ? (specialHead.height - height) / 2 : specialHead.height + 8
                    spacing: 8
                    StoreWriteHint {
                        visible: hoursState.specialDays.length > 0
                        ZvButton { label: qsTr("Tout supprimer"); variant: ZvButtonVariant.Danger; size: ZvButtonSize.Sm }
                    }
                    StoreWriteHint {
                        ZvButton {
                            label: qsTr("Ajouter une période")
                            variant: ZvButtonVariant.Gradient
                            size: ZvButtonSize.Sm
                            icon: ZvIcons.solid(0xF067)
                            gradient: ZvGradients.linear(["#FFF59E0B", "#FFD97706"])
                        }
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: specialBody.implicitHeight + 24
                radius: 12
                color: ZvTheme.surfaceAlt
                border.width: 1
                border.color: ZvTheme.border
                Item {
                    id: specialBody
                    x: 12
                    y: 12
                    width: parent.width - 24
                    implicitHeight: hoursState.specialDays.length === 0 ? noSpecial.implicitHeight : specialFlow.implicitHeight
                    ZvEmptyState {
                        id: noSpecial
                        objectName: "storeHoursNoSpecialDay"
                        visible: hoursState.specialDays.length === 0
                        width: parent.width
                        compact: true
                        icon: ZvIcons.solid(0xF783)
                        title: qsTr("Aucun jour spécial pour le moment.")
                        message: qsTr("Ajoutez des congés, jours fériés ou horaires exceptionnels")
                    }
                    Flow {
                        id: specialFlow
                        visible: hoursState.specialDays.length > 0
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: hoursState.specialDays
                            delegate: StoreSpecialDayChip {
                                required property var modelData
                                title: modelData.title
                                times: modelData.times
                                closed: modelData.closed
                                label: modelData.label
                            }
                        }
                    }
                }
            }
            ZvLabel {
                width: parent.width
                text: StoreSections.soonHint
                textStyle: ZvText.xs(ZvTheme.textMuted)
                wrapMode: Text.WordWrap
            }
        }
    }
}
