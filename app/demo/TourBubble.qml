import QtQuick
import QtQuick.Layouts
import Orvantis.Ui
import Orvantis.App

// The card of the current tour step, placed beside its target inside the window with a small
// arrow pointing at it (centred without arrow when there is no target). Fills its parent; only the
// card takes pointer input. Texts are source texts, translated here.
Item {
    id: layer

    property string tourTitle
    property string stepTitle
    property string text
    property string hint
    property int stepIndex: 0
    property int stepCount: 1
    property string nextLabel
    property bool busy: false
    property string busyLabel
    // The target, already padded and clamped to the window, in this item's coordinates.
    property rect targetRect
    property bool hasTarget: false
    property int placement: DemoPlacement.Auto

    signal nextRequested()
    signal previousRequested()
    // Skip or the close control: the tour ends (the overlay takes Escape).
    signal stopRequested()

    readonly property int stepNumber: stepIndex + 1
    readonly property bool lastStep: stepCount === stepNumber
    readonly property real bubbleWidth: TourBubbleLayout.bubbleWidth(width)
    readonly property tourBubbleGeometry geometry: TourBubbleLayout.place(targetRect, hasTarget, placement, width, height,
                                                                        card.width, card.height)
    readonly property int side: geometry.side
    // The card's height (the layer fills the window).
    readonly property real cardHeight: card.height
    // Where the card, its arrow and its shadow are drawn in the layer.
    readonly property rect drawnArea: Qt.rect(card.x - 64, card.y - 64, card.width + 128, card.height + 128)

    objectName: "tourBubbleLayer"

    Item {
        id: card
        objectName: "tourBubble"
        x: layer.geometry.x
        y: layer.geometry.y
        width: layer.bubbleWidth
        height: Math.min(column.implicitHeight + 16 + 14, Math.max(200, layer.height - 32))

        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            color: "#40000000"
            offsetY: 25
            blur: 50
            spread: -12
            radius: 18
        }
        // The arrow: a turned square in the card colour, under the card's border line.
        Rectangle {
            objectName: "tourBubbleArrow"
            visible: layer.geometry.arrowSide !== TourBubbleSide.None
            x: layer.geometry.arrowX
            y: layer.geometry.arrowY
            width: 12
            height: 12
            radius: 2
            rotation: 45
            color: ZvTheme.surface
            border.width: 1
            border.color: Qt.alpha(ZvTheme.border, ZvTheme.isDark ? 1 : 0.8)
        }
        Rectangle {
            anchors.fill: parent
            radius: 18
            color: ZvTheme.surface
            border.width: 1
            border.color: Qt.alpha(ZvTheme.border, ZvTheme.isDark ? 1 : 0.8)
        }
        // Covers the arrow's inner half so it reads as part of the card.
        Rectangle {
            visible: layer.geometry.arrowSide !== TourBubbleSide.None
            x: layer.geometry.arrowX + 1
            y: layer.geometry.arrowY + 1
            width: 10
            height: 10
            rotation: 45
            color: ZvTheme.surface
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
        }

        ColumnLayout {
            id: column
            x: 20
            y: 16
            width: parent.width - 40
            height: parent.height - 16 - 14
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    objectName: "tourStepPill"
                    implicitWidth: pillText.implicitWidth + 16
                    implicitHeight: pillText.implicitHeight + 6
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#6366F1" }
                        GradientStop { position: 1; color: "#8B5CF6" }
                    }
                    ZvLabel {
                        id: pillText
                        objectName: "tourStepCounter"
                        anchors.centerIn: parent
                        text: qsTr("Étape {n}/{total}").replace("{n}", layer.stepNumber).replace("{total}", layer.stepCount)
                        textStyle: ZvText.xs("white", 700)
                    }
                }
                ZvLabel {
                    objectName: "tourTitle"
                    Layout.fillWidth: true
                    text: qsTr(layer.tourTitle).toUpperCase()
                    textStyle: ZvText.upper(ZvTheme.textMuted, 10, 0.06, 600)
                    font.letterSpacing: 0.6
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                ZvIconButton {
                    objectName: "tourClose"
                    size: 26
                    iconSize: 15
                    icon: ZvIcons.solid(0xf00d) // xmark
                    tooltip: qsTr("Quitter la visite (Échap)")
                    Accessible.name: qsTr("Quitter la visite")
                    onClicked: layer.stopRequested()
                }
            }

            Flickable {
                objectName: "tourBubbleBody"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 12
                Layout.preferredHeight: body.implicitHeight
                Layout.minimumHeight: Math.min(body.implicitHeight, 40)
                contentHeight: body.implicitHeight
                clip: contentHeight > height
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: body
                    width: parent.width
                    spacing: 0
                    ZvLabel {
                        objectName: "tourStepTitle"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr(layer.stepTitle)
                        textStyle: ZvText.base(ZvTheme.textPrimary, 700)
                    }
                    Item { width: 1; height: 6 }
                    ZvLabel {
                        objectName: "tourStepText"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr(layer.text)
                        textStyle: ZvText.sm(ZvTheme.textSecondary)
                        lineHeightMode: Text.ProportionalHeight
                        lineHeight: 1.5
                    }
                    Item { width: 1; height: 10; visible: layer.hint.length > 0 }
                    Row {
                        objectName: "tourStepHint"
                        visible: layer.hint.length > 0
                        width: parent.width
                        spacing: 6
                        ZvIcon { id: hintIcon; icon: ZvIcons.solid(0xf0a4); size: 11; color: ZvTheme.accent; y: 3 }
                        ZvLabel {
                            width: parent.width - hintIcon.width - 6
                            wrapMode: Text.Wrap
                            text: qsTr(layer.hint)
                            textStyle: ZvText.xs(ZvTheme.textSecondary, 500)
                            lineHeightMode: Text.ProportionalHeight
                            lineHeight: 1.45
                        }
                    }
                }
            }

            Rectangle {
                objectName: "tourProgress"
                Layout.fillWidth: true
                Layout.topMargin: 14
                implicitHeight: 3
                radius: 1.5
                color: ZvTheme.border
                Rectangle {
                    objectName: "tourProgressFill"
                    readonly property real fraction: layer.stepCount > 0 ? Math.min(1, layer.stepNumber / layer.stepCount) : 0
                    property real shown: fraction
                    Behavior on shown { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
                    width: parent.width * shown
                    height: parent.height
                    radius: 1.5
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#6366F1" }
                        GradientStop { position: 1; color: "#8B5CF6" }
                    }
                }
            }

            Flow {
                objectName: "tourActions"
                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 8
                layoutDirection: Qt.LeftToRight

                ZvButton {
                    id: skip
                    objectName: "tourSkip"
                    label: qsTr("Passer")
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    enabled: !layer.busy
                    onClicked: layer.stopRequested()
                }
                // Pushes the group to the right end while both fit on one line.
                Item {
                    width: Math.max(0, parent.width - skip.width - group.width - 16)
                    height: 1
                    visible: width > 0
                }
                Row {
                    id: group
                    spacing: 0
                    Row {
                        visible: layer.busy
                        spacing: 8
                        height: parent.height
                        ZvSpinner {
                            objectName: "tourBusySpinner"
                            size: 14
                            strokeWidth: 2.5
                            color: ZvTheme.accent
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        ZvLabel {
                            objectName: "tourBusyLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, 120)
                            elide: Text.ElideRight
                            text: layer.busyLabel.length > 0 ? layer.busyLabel : qsTr("En cours…")
                            textStyle: ZvText.xs(ZvTheme.textMuted)
                        }
                        Item { width: 4; height: 1 }
                    }
                    ZvButton {
                        objectName: "tourPrevious"
                        label: qsTr("Précédent")
                        variant: ZvButtonVariant.Secondary
                        size: ZvButtonSize.Sm
                        enabled: !layer.busy && layer.stepNumber > 1
                        onClicked: layer.previousRequested()
                    }
                    Item { width: 8; height: 1 }
                    ZvButton {
                        objectName: "tourNext"
                        label: layer.nextLabel.length > 0 ? qsTr(layer.nextLabel) : layer.lastStep ? qsTr("Terminer") : qsTr("Suivant")
                        icon: ZvIcons.solid(layer.lastStep ? 0xf00c : 0xf061) // check, arrow-right
                        variant: ZvButtonVariant.Primary
                        size: ZvButtonSize.Sm
                        enabled: !layer.busy
                        Accessible.name: qsTr("Suivant")
                        onClicked: layer.nextRequested()
                    }
                }
            }

            Row {
                objectName: "tourKeys"
                Layout.topMargin: 6
                spacing: 0
                ZvKbd { text: "←" }
                Item { width: 3; height: 1 }
                ZvKbd { text: "→" }
                Item { width: 6; height: 1 }
                ZvLabel { text: qsTr("naviguer"); textStyle: ZvText.xxs(ZvTheme.textMuted); anchors.verticalCenter: parent.verticalCenter }
                Item { width: 10; height: 1 }
                ZvKbd { text: "Esc" }
                Item { width: 6; height: 1 }
                ZvLabel { text: qsTr("quitter"); textStyle: ZvText.xxs(ZvTheme.textMuted); anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
}
