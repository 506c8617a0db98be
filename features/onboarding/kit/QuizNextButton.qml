import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// The step's continue button: a gradient box across the width (compact: as wide as its content)
// holding an optional flag part, the icon and the label; a spinner alone while loading. Live
// while enabled and not loading, when a tap, Enter or Space emits clicked(); otherwise it is drawn
// at 35 % and takes no focus. Unless compact, it offers its click to the questionnaire's Enter key
// while live, and withdraws it when not live or gone.
FocusScope {
    id: root

    property string label
    property Component flag: null
    property var icon: "fa-solid fa-arrow-right"
    property var gradient: ZvGradients.linear(["#7C3AED", "#4F46E5"])
    property bool loading: false
    property real spaceAbove: 16
    property bool iconFirst: false
    property bool compact: false

    signal clicked()

    readonly property bool enabled_: enabled && !loading
    readonly property QtObject controller: QuizSteps.scopeController(root)

    function run() {
        if (root.enabled_)
            root.clicked();
    }
    function offerEnter() {
        if (root.compact || !root.controller)
            return;
        if (root.enabled_)
            root.controller.enterAction = root.run;
        else if (root.controller.enterAction === root.run || !root.controller.enterAction)
            root.controller.enterAction = null;
    }

    onEnabled_Changed: offerEnter()
    onControllerChanged: offerEnter()
    Component.onCompleted: offerEnter()
    Component.onDestruction: {
        if (!root.compact && root.controller && root.controller.enterAction === root.run)
            root.controller.enterAction = null;
    }

    implicitWidth: compact ? content.implicitWidth + 28 : (parent ? parent.width : 200)
    implicitHeight: (compact ? 44 : 50) + spaceAbove
    activeFocusOnTab: enabled_
    Accessible.role: Accessible.Button
    Accessible.name: label
    Keys.onReturnPressed: root.run()
    Keys.onEnterPressed: root.run()
    Keys.onSpacePressed: root.run()

    Item {
        id: body
        objectName: "nextButtonBody"
        y: root.spaceAbove + (hover.hovered && root.enabled_ ? -2 : 0)
        width: root.width
        height: root.height - root.spaceAbove
        Behavior on y { NumberAnimation { duration: 250 } }

        ZvBoxShadow {
            anchors.fill: parent
            anchors.margins: -extent
            radius: 14
            blur: 18
            offsetY: 6
            color: hover.hovered && root.enabled_ ? Qt.rgba(0.486, 0.227, 0.929, 0.4) : "transparent"
            Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 250 } }
        }
        ZvGradientBox {
            anchors.fill: parent
            radius: 14
            gradient: root.gradient
            opacity: root.enabled_ || root.loading ? 1 : 0.35
            borderWidth: root.activeFocus ? 2 : 0
            borderColor: QuizLooks.white(0.7)
        }
        ZvSpinner {
            objectName: "nextButtonSpinner"
            visible: root.loading
            anchors.centerIn: parent
            size: 18
            strokeWidth: 2
            color: "white"
        }
        Row {
            id: content
            objectName: "nextButtonContent"
            visible: !root.loading
            anchors.centerIn: parent
            spacing: 8
            opacity: root.enabled_ ? 1 : 0.35
            layoutDirection: root.iconFirst ? Qt.RightToLeft : Qt.LeftToRight

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: root.flag !== null
                visible: active
                sourceComponent: root.flag
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.label.length > 0
                text: root.label
                textStyle: QuizLooks.qText(15, { weight: 600 })
            }
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.icon !== null && root.icon !== ""
                icon: root.icon
                size: 14
                color: "white"
            }
        }
        ZvHover {
            id: hover
            anchors.fill: parent
            active: root.enabled_
            onTapped: root.run()
        }
    }
}
