import QtQuick
import Orvantis.Ui
import Orvantis.ApiKeys

// The body of the key form's modal: the name, the counter, the presets, one row per resource of the table with its
// methods, the errors and the buttons. The state checks and sends; while it sends, the buttons wait.
Column {
    id: root

    property ApiKeyFormState formState

    width: parent ? parent.width : 480
    spacing: 14

    ZvTextField {
        objectName: "apiKeyName"
        width: parent.width
        label: qsTr("Nom de la clé")
        required: true
        placeholder: qsTr("Ex: Application mobile, ERP, Site web...")
        initialValue: root.formState ? root.formState.name : ""
        errorText: root.formState ? root.formState.nameError : ""
        onChanged: (text) => root.formState.name = text.slice(0, 255)
        Component.onCompleted: if (root.formState && !root.formState.editing) forceActiveFocus()
    }

    Item {
        width: parent.width
        height: heading.implicitHeight
        Column {
            id: heading
            width: parent.width - counter.implicitWidth - 12
            spacing: 2
            ZvLabel { text: qsTr("Permissions"); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
            ZvLabel { width: parent.width; wrapMode: Text.WordWrap; text: qsTr("Sélectionnez les ressources et méthodes autorisées pour cette clé"); textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
        ZvLabel {
            id: counter
            anchors.right: parent.right
            text: qsTr("{granted} / {total}").replace("{granted}", root.formState ? root.formState.granted : 0).replace("{total}", root.formState ? root.formState.total : 0)
            textStyle: ZvText.sm(root.formState && root.formState.granted === 0 ? "#EF4444" : ZvTheme.textMuted, 600)
        }
    }

    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: [
                { key: "full", label: qsTr("Accès complet"), icon: ZvIcons.solid(0xF09C) },
                { key: "readOnly", label: qsTr("Lecture seule"), icon: ZvIcons.regular(0xF06E) },
                { key: "none", label: qsTr("Aucun accès"), icon: ZvIcons.solid(0xF05E) }
            ]
            Rectangle {
                required property var modelData
                readonly property bool active: root.formState && root.formState.activePreset === modelData.key
                implicitWidth: chipRow.implicitWidth + 20
                implicitHeight: 30
                radius: 15
                color: active ? ZvTheme.accentSoft : ZvTheme.surface
                border.width: 1
                border.color: active ? ZvTheme.accent : ZvTheme.border
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.checked: active
                Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: parent.parent.modelData.icon; size: 11; color: parent.parent.active ? ZvTheme.accent : ZvTheme.textSecondary }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.parent.modelData.label; textStyle: ZvText.xs(parent.parent.active ? ZvTheme.accent : ZvTheme.textSecondary, 600) }
                }
                ZvHover { anchors.fill: parent; focusRadius: 15; onTapped: root.formState.applyPreset(parent.modelData.key) }
            }
        }
    }

    Repeater {
        model: root.formState ? root.formState.rows : []
        Rectangle {
            id: resourceRow
            required property var modelData
            readonly property bool empty: modelData.state === "none"
            width: root.width
            implicitHeight: rowColumn.implicitHeight + 20
            radius: 10
            color: empty ? ZvTheme.surfaceAlt : ZvTheme.surface
            border.width: 1
            border.color: ZvTheme.border
            Column {
                id: rowColumn
                x: 12
                y: 10
                width: parent.width - 24
                spacing: 8
                Item {
                    width: parent.width
                    height: 22
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ApiKeyLooks.resourceIcon(resourceRow.modelData.resource); size: 13; color: resourceRow.empty ? ZvTheme.textMuted : ZvTheme.textPrimary }
                        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: (ApiKeyLooks.language, ApiKeyLooks.resourceLabel(resourceRow.modelData.resource)); textStyle: ZvText.sm(resourceRow.empty ? ZvTheme.textMuted : ZvTheme.textPrimary, 600) }
                        ZvLabel { visible: resourceRow.modelData.readOnly; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Lecture seule"); font.italic: true; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                    ZvCheckbox {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        label: qsTr("Tout")
                        tristate: true
                        value: resourceRow.modelData.state === "all" ? true : resourceRow.modelData.state === "none" ? false : null
                        onToggled: root.formState.setRow(resourceRow.modelData.resource)
                        ZvTooltip { text: qsTr("Tout sélectionner") }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 6
                    Repeater {
                        model: resourceRow.modelData.methods
                        Rectangle {
                            required property var modelData
                            readonly property var colors: ApiKeyLooks.methodColors(modelData.method, ZvTheme.isDark, ZvTheme.textMuted)
                            implicitWidth: toggleRow.implicitWidth + 16
                            implicitHeight: 28
                            radius: 6
                            color: modelData.selected ? colors.background : (toggleHover.hovered ? ZvTheme.hover : ZvTheme.surface)
                            border.width: 1
                            border.color: modelData.selected ? Qt.rgba(colors.text.r, colors.text.g, colors.text.b, 0.45) : ZvTheme.border
                            Accessible.role: Accessible.CheckBox
                            Accessible.checkable: true
                            Accessible.checked: modelData.selected
                            Accessible.name: modelData.method + " " + (ApiKeyLooks.language, ApiKeyLooks.methodLabel(modelData.method))
                            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
                            Row {
                                id: toggleRow
                                anchors.centerIn: parent
                                spacing: 5
                                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: parent.parent.modelData.selected ? ZvIcons.solid(0xF00C) : ZvIcons.solid(0x2B); size: 10; color: parent.parent.modelData.selected ? parent.parent.colors.text : ZvTheme.textMuted }
                                Text { anchors.verticalCenter: parent.verticalCenter; text: parent.parent.modelData.method; font.bold: true; font.pixelSize: 11; color: parent.parent.modelData.selected ? parent.parent.colors.text : ZvTheme.textSecondary }
                            }
                            ZvHover { id: toggleHover; anchors.fill: parent; focusRadius: 6; onTapped: root.formState.toggleMethod(resourceRow.modelData.resource, parent.modelData.method) }
                            ZvTooltip { text: (ApiKeyLooks.language, ApiKeyLooks.methodLabel(parent.modelData.method)) }
                        }
                    }
                }
            }
        }
    }

    ZvLabel {
        visible: text.length > 0
        width: parent.width
        wrapMode: Text.WordWrap
        text: root.formState ? root.formState.permissionsError : ""
        textStyle: ZvText.xs("#EF4444")
    }

    ZvBanner {
        visible: root.formState && root.formState.editing
        width: parent.width
        variant: ZvBannerVariant.Info
        icon: ZvIcons.solid(0xF05A)
        title: qsTr("La clé reste la même")
        message: qsTr("Les nouvelles permissions s'appliquent immédiatement, sans changer la clé utilisée par vos intégrations.")
    }

    ZvBanner {
        visible: root.formState && root.formState.submitError.length > 0
        width: parent.width
        variant: ZvBannerVariant.Danger
        icon: ZvIcons.solid(0xF06A)
        title: root.formState ? root.formState.submitError : ""
    }

    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            size: ZvButtonSize.Sm
            enabled: !(root.formState && root.formState.busy && !root.formState.editing)
            onClicked: ZvOverlay.dismiss()
        }
        ZvButton {
            objectName: "apiKeySubmit"
            label: root.formState && root.formState.editing ? qsTr("Enregistrer") : qsTr("Générer une clé")
            icon: root.formState && root.formState.editing ? ZvIcons.solid(0xF00C) : ZvIcons.solid(0xF084)
            size: ZvButtonSize.Sm
            loading: root.formState ? root.formState.busy : false
            onClicked: root.formState.submit()
        }
    }
}
