import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui

// The advanced filter dialog's body: the sections' navigation (a row above the pane below 640,
// else a 190 wide column), the pane of the current section (options with check boxes or radio
// buttons, or the two range fields) and the footer "Reinitialiser", "Annuler", "Appliquer".
// The page state opens it; the request ends with the new filters on "Appliquer".
Item {
    id: root

    property var sections: []
    property var initialFilters: ({})
    property var defaultFilters: ({})
    readonly property alias dialogState: dialogState
    readonly property real windowWidth: Window.width > 0 ? Window.width : width
    readonly property bool narrow: windowWidth < 640


    objectName: "filterDialogBody"
    implicitWidth: 720
    implicitHeight: 1 + 350 + footer.height

    FilterDialogBodyState {
        id: dialogState
        sections: root.sections
        initialFilters: root.initialFilters
        defaultFilters: root.defaultFilters
    }

    Rectangle { width: parent.width; height: 1; color: ZvTheme.divider }

    Item {
        id: body
        y: 1
        width: parent.width
        height: 350

        Rectangle {
            id: nav
            width: root.narrow ? parent.width : 190
            height: root.narrow ? 48 : parent.height
            color: Qt.rgba(ZvTheme.surfaceAlt.r, ZvTheme.surfaceAlt.g, ZvTheme.surfaceAlt.b, 0.6)
            Rectangle {
                visible: !root.narrow
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: ZvTheme.border
            }
            Rectangle {
                visible: root.narrow
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: ZvTheme.border
            }
            ZvListView {
                id: navList
                objectName: "filterNav"
                anchors.fill: parent
                anchors.margins: 6
                orientation: root.narrow ? ListView.Horizontal : ListView.Vertical
                spacing: 4
                clip: true
                model: root.sections
                delegate: Rectangle {
                    id: navItem
                    required property var modelData
                    required property int index
                    readonly property bool current: dialogState.current === index
                    readonly property int count: { dialogState.initialFilters; return dialogState.countOf(index); }
                    objectName: "filterNavItem"
                    width: root.narrow ? navRow.implicitWidth + 20 : navList.width
                    height: 36
                    radius: 8
                    color: current ? Qt.rgba(0x3A / 255, 0x0F / 255, 0x65 / 255, 0.1) : navHover.hovered ? ZvTheme.hover : "transparent"
                    Row {
                        id: navRow
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.narrow ? implicitWidth : parent.width - 20
                        spacing: 8
                        ZvIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: navItem.modelData.icon.length > 0 ? ZvIcons.solid(navItem.modelData.icon.codePointAt(0)) : null
                            size: 12
                            color: navItem.current ? "#3A0F65" : ZvTheme.textMuted
                        }
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            width: root.narrow ? implicitWidth : Math.min(implicitWidth, navRow.width - 60)
                            text: qsTr(navItem.modelData.title)
                            textStyle: ZvText.s13(navItem.current ? (ZvTheme.isDark ? "#C4B5FD" : "#3A0F65") : ZvTheme.textPrimary, navItem.current ? 600 : 500)
                            elide: Text.ElideRight
                        }
                        Rectangle {
                            objectName: "filterNavCount"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: navItem.count > 0
                            width: Math.max(18, countLabel.implicitWidth + 8)
                            height: 18
                            radius: 9
                            color: ZvTheme.isDark ? ZvTheme.hoverStrong : "#E5E7EB"
                            ZvLabel { id: countLabel; anchors.centerIn: parent; text: navItem.count; textStyle: ZvText.tiny(ZvTheme.textSecondary, 600) }
                        }
                    }
                    ZvHover { id: navHover; anchors.fill: parent; onTapped: dialogState.current = navItem.index }
                }
            }
        }

        Item {
            id: pane
            x: root.narrow ? 16 : nav.width + 16
            y: root.narrow ? nav.height + 16 : 16
            width: parent.width - x - 16
            height: parent.height - y - 16
            readonly property var section: dialogState.currentSection
            readonly property bool range: section.type === "range"

            Column {
                visible: !pane.range
                width: parent.width
                height: parent.height
                spacing: 10
                ZvSearchBar {
                    id: optionSearch
                    objectName: "filterOptionSearch"
                    visible: dialogState.searchable
                    width: parent.width
                    height: visible ? 38 : 0
                    debounce: 0
                    placeholder: qsTr("Rechercher...")
                    onChanged: (text) => dialogState.search = text
                    Connections {
                        target: dialogState
                        function onChanged() { if (dialogState.search.length === 0 && optionSearch.text.length > 0) optionSearch.text = ""; }
                    }
                }
                ZvLabel {
                    objectName: "filterNoOption"
                    visible: dialogState.visibleOptions.length === 0
                    text: qsTr("Aucune option disponible")
                    textStyle: ZvText.s13(ZvTheme.textMuted)
                    font.italic: true
                }
                ZvListView {
                    id: optionList
                    width: parent.width
                    height: parent.height - (optionSearch.visible ? 48 : 0)
                    clip: true
                    spacing: 2
                    model: dialogState.visibleOptions
                    delegate: Rectangle {
                        id: optionRow
                        required property var modelData
                        readonly property string key: pane.section.key
                        readonly property bool chosen: { dialogState.initialFilters; return dialogState.isChosen(key, modelData.value); }
                        objectName: "filterOption"
                        width: optionList.width
                        height: 36
                        radius: 8
                        color: optionHover.hovered ? ZvTheme.hover : "transparent"
                        ZvHover { id: optionHover; anchors.fill: parent; onTapped: dialogState.tapOption(optionRow.key, optionRow.modelData.value) }
                        Row {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 10
                            ZvRadio {
                                visible: pane.section.type === "radio"
                                anchors.verticalCenter: parent.verticalCenter
                                value: optionRow.modelData.value
                                groupValue: { dialogState.initialFilters; const set = dialogState.of(optionRow.key); return set.length > 0 ? set[0] : null; }
                                onChanged: dialogState.tapOption(optionRow.key, optionRow.modelData.value)
                            }
                            ZvCheckbox {
                                visible: pane.section.type !== "radio"
                                anchors.verticalCenter: parent.verticalCenter
                                value: optionRow.chosen
                                onToggled: (next) => dialogState.setChecked(optionRow.key, optionRow.modelData.value, next === true)
                            }
                            Rectangle {
                                visible: !!optionRow.modelData.color || optionRow.modelData.icon.length > 0
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                radius: 4
                                color: optionRow.modelData.color ? optionRow.modelData.color : "#6B7280"
                                ZvIcon {
                                    anchors.centerIn: parent
                                    visible: optionRow.modelData.icon.length > 0
                                    icon: optionRow.modelData.icon.length > 0 ? ZvIcons.solid(optionRow.modelData.icon.codePointAt(0)) : null
                                    size: 8
                                    color: "white"
                                }
                            }
                            ZvLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr(optionRow.modelData.label)
                                textStyle: ZvText.s13(ZvTheme.textPrimary)
                            }
                            ZvLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: optionRow.modelData.hasCount
                                text: "(" + optionRow.modelData.count + ")"
                                textStyle: ZvText.xs(ZvTheme.textFaint)
                            }
                        }
                    }
                }
            }

            Column {
                visible: pane.range
                width: parent.width
                spacing: 16
                Repeater {
                    model: pane.range ? ["min", "max"] : []
                    delegate: ZvTextField {
                        id: field
                        required property string modelData
                        objectName: "filterRange_" + modelData
                        width: parent.width
                        label: qsTr(modelData === "min" ? pane.section.minLabel : pane.section.maxLabel)
                        placeholder: modelData === "min" ? "0" : ""
                        suffixText: pane.section.unit
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        text: dialogState.rangeText(pane.section.key, modelData)
                        onChanged: (text) => dialogState.setRangeText(pane.section.key, field.modelData, text)
                        Connections {
                            target: dialogState
                            function onChanged() { if (dialogState.rangeText(pane.section.key, field.modelData).length === 0 && field.text.length > 0 && dialogState.resets > 0) field.text = ""; }
                        }
                    }
                }
                ZvLabel {
                    visible: pane.range && !!pane.section.hint
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: pane.section.hint ? qsTr(pane.section.hint) : ""
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                    font.italic: true
                }
            }
        }
    }

    Rectangle {
        id: footer
        y: body.y + body.height
        width: parent.width
        height: 56
        color: Qt.rgba(ZvTheme.surfaceAlt.r, ZvTheme.surfaceAlt.g, ZvTheme.surfaceAlt.b, 0.6)
        Rectangle { width: parent.width; height: 1; color: ZvTheme.border }
        ZvButton {
            objectName: "filterReset"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Reinitialiser")
            variant: ZvButtonVariant.Ghost
            size: ZvButtonSize.Sm
            icon: ZvIcons.solid(0xF021)
            onClicked: dialogState.reset()
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZvButton {
                objectName: "filterCancel"
                label: qsTr("Annuler")
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                onClicked: ZvOverlay.dismiss()
            }
            ZvButton {
                objectName: "filterApply"
                label: qsTr("Appliquer")
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF00C)
                color: "#3A0F65"
                onClicked: ZvOverlay.close(dialogState.result())
            }
        }
    }
}
