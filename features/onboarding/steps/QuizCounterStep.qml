import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The enterprise counter that registers the business: one card per counter with its logo, and
// "Autre" with a field for a counter not in the list. The list scrolls inside at most 45 % of
// the window's height. Logos come only from the addresses the controller allows (https, or http
// on this machine); a missing or failing logo shows an amber bank icon.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null
    readonly property var choice: answers ? answers.counterChoice : null
    readonly property bool valid: controller ? controller.counterValid : false

    readonly property color amber: "#F59E0B"

    spacing: 0

    KeloHead {}
    QuizBubble {
        objectName: "quizBubble"
        width: parent.width
        text: qsTr("Quel est votre **guichet d'entreprise** ?")
    }
    Item {
        width: 1
        height: 10
    }
    QuizHint {
        width: parent.width
        icon: "fa-solid fa-circle-info"
        text: qsTr("Le guichet gère votre inscription à la BCE.")
    }
    Item {
        width: 1
        height: 14
    }

    Flickable {
        id: list
        objectName: "counterList"
        readonly property real maxHeight: (step.Window.height > 0 ? step.Window.height : 800) * 0.45
        width: parent.width
        height: Math.min(cards.implicitHeight, maxHeight)
        contentHeight: cards.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: cards
            width: list.width
            spacing: 8

            Repeater {
                model: step.controller ? step.controller.enterpriseCounters : []
                delegate: QuizOptCard {
                    id: counterCard
                    required property var modelData
                    readonly property string logo: modelData.logoUrl ? modelData.logoUrl.toString() : ""
                    objectName: "counterCard_" + modelData.id
                    width: cards.width
                    title: modelData.name
                    selected: step.choice === String(modelData.id)
                    leading: logo.length > 0 ? logoTile : bankTile
                    onTapped: step.controller.update({ counterChoice: String(modelData.id) })
                    onActiveFocusChanged: list.reveal(counterCard)

                    Component {
                        id: logoTile
                        Rectangle {
                            objectName: "counterLogoTile"
                            width: 36
                            height: 36
                            radius: 8
                            color: "white"
                            Image {
                                id: logoImage
                                objectName: "counterLogo"
                                anchors.fill: parent
                                anchors.margins: 4
                                source: counterCard.logo
                                sourceSize: Qt.size(56, 56)
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                                smooth: true
                                visible: status === Image.Ready
                            }
                            ZvIcon {
                                objectName: "counterLogoFallback"
                                anchors.centerIn: parent
                                visible: logoImage.status === Image.Error
                                icon: "fa-solid fa-building-columns"
                                size: 16
                                color: step.amber
                            }
                        }
                    }
                }
            }
            QuizOptCard {
                id: otherCard
                objectName: "counterCard_other"
                width: cards.width
                title: qsTr("Autre")
                icon: "add"
                iconColor: "#94A3B8"
                tileColor: Qt.rgba(0.58, 0.64, 0.72, 0.1)
                selected: step.choice === "other"
                onTapped: step.controller.update({ counterChoice: "other" })
                onActiveFocusChanged: list.reveal(otherCard)
            }
        }

        // A card reached with the keyboard scrolls into view.
        function reveal(card) {
            if (!card.activeFocus)
                return;
            if (card.y < contentY)
                contentY = card.y;
            else if (card.y + card.height > contentY + height)
                contentY = card.y + card.height - height;
        }
    }

    Component {
        id: bankTile
        Rectangle {
            width: 36
            height: 36
            radius: 8
            color: Qt.rgba(step.amber.r, step.amber.g, step.amber.b, 26 / 255)
            ZvIcon {
                anchors.centerIn: parent
                icon: "fa-solid fa-building-columns"
                size: 16
                color: step.amber
            }
        }
    }

    QuizInput {
        objectName: "counterOther"
        visible: step.choice === "other"
        width: parent.width
        topPadding: 12
        hint: qsTr("Nom du guichet...")
        autofocus: true
        inputAction: "done"
        value: step.answers ? step.answers.otherCounterName : ""
        onChanged: (text) => step.controller.update({ otherCounterName: text })
        onSubmitted: {
            if (step.controller.counterValid)
                step.controller.goNext();
        }
    }

    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        label: QuizStrings.btnContinue
        enabled: step.valid
        onClicked: step.controller.goNext()
    }
    QuizBackButton {
        objectName: "quizBack"
        width: parent.width
        enabled: !!step.controller
        onClicked: step.controller.goBack()
    }
}
