import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The business sector: a small chat with the assistant (who, unavailable, points to the list) and
// the top-level shop categories to pick from. Continue is enabled once a sector is chosen.
Column {
    id: step

    property QtObject controller
    property bool manualOpen: true
    property bool fallbackGiven: false
    readonly property var answers: controller ? controller.data : null
    readonly property real windowHeight: Window.height > 0 ? Window.height : 800
    readonly property real windowWidth: Window.width > 0 ? Window.width : 1280
    readonly property var categories: controller ? controller.parentCategories : []
    readonly property bool hasSector: answers.sectorId !== null && answers.sectorId !== undefined

    function send() {
        const text = chat.text.trim();
        if (text.length === 0)
            return;
        const messages = step.answers.sectorMessages.slice();
        messages.push("user:" + text);
        if (!step.fallbackGiven) {
            messages.push("assistant:" + QuizStrings.sectorFallbackManual);
            step.fallbackGiven = true;
        }
        step.controller.update({ sectorMessages: messages });
        step.manualOpen = true;
        chat.setText("");
    }
    function choose(category) {
        step.controller.update({ sectorId: category.id, sectorName: category.name, subSectorId: null, subSectorName: null });
    }

    spacing: 14

    KeloHead {}
    Flickable {
        id: chatArea
        objectName: "sectorChat"
        width: parent.width
        contentWidth: width
        height: Math.min(conversation.implicitHeight, step.windowHeight * 0.35)
        contentHeight: conversation.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Keeps the latest message in view.
        function toEnd() {
            contentY = Math.max(0, contentHeight - height);
        }
        onContentHeightChanged: toEnd()
        onHeightChanged: toEnd()

        Column {
            id: conversation
            width: chatArea.width
            spacing: 8
            QuizBubble {
                width: parent.width
                text: QuizStrings.sectorBubble
            }
            Repeater {
                model: step.answers.sectorMessages
                delegate: Item {
                    id: entry
                    required property string modelData
                    readonly property bool mine: modelData.startsWith("user:")
                    readonly property string shown: modelData.indexOf(":") >= 0 ? modelData.slice(modelData.indexOf(":") + 1) : modelData
                    objectName: mine ? "sectorUserMessage" : "sectorAssistantMessage"
                    width: conversation.width
                    height: bubble.height

                    KeloAvatar {
                        id: avatar
                        visible: !entry.mine
                        size: 24
                        radius: 8
                        anchors.bottom: parent.bottom
                    }
                    QuizCornerBox {
                        id: bubble
                        readonly property real maxWidth: Math.min(step.windowWidth * 0.85, entry.width - (entry.mine ? 0 : 32))
                        width: Math.min(maxWidth, message.implicitWidth + 28)
                        height: message.height + 20
                        x: entry.mine ? entry.width - width : 32
                        color: entry.mine ? QuizLooks.white(0.08) : Qt.rgba(0.486, 0.227, 0.929, 0.18)
                        topLeft: 14
                        topRight: 14
                        bottomRight: entry.mine ? 4 : 14
                        bottomLeft: entry.mine ? 14 : 4
                        ZvLabel {
                            id: message
                            x: 14
                            y: 10
                            width: Math.min(implicitWidth, bubble.maxWidth - 28)
                            text: entry.shown
                            wrapMode: Text.Wrap
                            textStyle: QuizLooks.qText(14, { height: 1.5 })
                        }
                    }
                }
            }
        }
    }
    Item {
        objectName: "sectorManualToggle"
        width: parent.width
        height: 28
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-list"; size: 12; color: manualLabel.color }
            ZvLabel {
                id: manualLabel
                anchors.verticalCenter: parent.verticalCenter
                text: QuizStrings.sectorManual
                textStyle: QuizLooks.qText(13, { color: QuizLooks.white(toggleHover.hovered ? 0.85 : 0.55), weight: 500 })
            }
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: "fa-solid fa-chevron-down"
                size: 11
                color: manualLabel.color
                rotation: step.manualOpen ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 200 } }
            }
        }
        ZvHover {
            id: toggleHover
            anchors.fill: parent
            onTapped: step.manualOpen = !step.manualOpen
        }
    }
    Flickable {
        id: listArea
        objectName: "sectorList"
        visible: step.manualOpen
        width: parent.width
        contentWidth: width
        height: step.categories.length > 0 ? Math.min(grid.implicitHeight, step.windowHeight * 0.3) : 60
        contentHeight: grid.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        QuizOptsGrid {
            id: grid
            visible: step.categories.length > 0
            width: listArea.width
            columns: 2
            Repeater {
                model: step.categories
                delegate: QuizOptCard {
                    required property var modelData
                    objectName: "sector-" + modelData.id
                    title: modelData.name
                    icon: QuizLooks.categoryIcon(modelData.iconClass, modelData.icon, "apartment")
                    selected: step.answers.sectorId === modelData.id
                    onTapped: step.choose(modelData)
                }
            }
        }
        ZvLabel {
            objectName: "sectorListEmpty"
            visible: step.categories.length === 0
            anchors.centerIn: parent
            text: step.controller && step.controller.referenceLoaded ? QuizStrings.loadError : "…"
            textStyle: QuizLooks.qText(13, { color: QuizLooks.white(0.4) })
        }
    }
    Item {
        width: parent.width
        height: chat.implicitHeight
        QuizInput {
            id: chat
            objectName: "sectorInput"
            width: parent.width - sendButton.width - 8
            hint: QuizStrings.sectorPlaceholder
            inputAction: "send"
            onSubmitted: step.send()
        }
        QuizNextButton {
            id: sendButton
            objectName: "sectorSend"
            anchors.right: parent.right
            anchors.verticalCenter: chat.verticalCenter
            compact: true
            spaceAbove: 0
            label: ""
            icon: "fa-solid fa-paper-plane"
            onClicked: step.send()
        }
    }
    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        spaceAbove: 4
        label: QuizStrings.btnContinue
        enabled: step.hasSector
        onClicked: step.controller.goNext()
    }
    QuizBackButton {
        width: parent.width
        onClicked: step.controller.goBack()
    }
}
