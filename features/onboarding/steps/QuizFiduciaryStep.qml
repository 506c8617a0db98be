import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The accountant: none yet, one found in the service's list, or a new one to invite. Continue is
// enabled once the chosen mode's answers are complete.
Column {
    id: step

    property QtObject controller
    readonly property var answers: controller ? controller.data : null
    readonly property int mode: answers.fiduciaryMode

    function setMode(value) {
        step.controller.update({ fiduciaryMode: value });
    }

    spacing: 14

    KeloHead {}
    QuizBubble {
        width: parent.width
        text: QuizStrings.fiduciaryBubble
    }
    QuizOptsGrid {
        width: parent.width
        columns: 1
        QuizOptCard {
            objectName: "fiduciaryExisting"
            title: QuizStrings.fiduciaryModeExisting
            icon: "fa-solid fa-magnifying-glass"
            iconColor: "#A78BFA"
            tileColor: Qt.rgba(0.486, 0.227, 0.929, 0.12)
            selected: step.mode === FiduciaryMode.Existing
            onTapped: step.setMode(FiduciaryMode.Existing)
        }
        QuizOptCard {
            objectName: "fiduciaryNone"
            title: QuizStrings.fiduciaryModeNone
            icon: "block"
            iconColor: "#9CA3AF"
            tileColor: Qt.rgba(0.612, 0.639, 0.686, 0.12)
            selected: step.mode === FiduciaryMode.None
            onTapped: step.setMode(FiduciaryMode.None)
        }
        QuizOptCard {
            objectName: "fiduciaryNew"
            title: QuizStrings.fiduciaryModeNew
            icon: "add"
            iconColor: "#34D399"
            tileColor: Qt.rgba(0.063, 0.725, 0.506, 0.12)
            selected: step.mode === FiduciaryMode.NewOne
            onTapped: step.setMode(FiduciaryMode.NewOne)
        }
    }
    Column {
        visible: step.mode === FiduciaryMode.Existing
        width: parent.width
        spacing: 6
        QuizInput {
            id: search
            objectName: "fiduciarySearch"
            width: parent.width
            hint: QuizStrings.fiduciarySearchPh
            autofocus: true
            onChanged: (text) => step.controller.searchFiduciaries(text)
            trailing: step.controller.searching ? spinner : null
            Component {
                id: spinner
                ZvSpinner {
                    size: 14
                    strokeWidth: 2
                    color: "#A78BFA"
                }
            }
        }
        Rectangle {
            objectName: "fiduciaryResults"
            visible: !step.controller.fiduciaryResults.empty
            width: parent.width
            height: Math.min(results.contentHeight, 200)
            radius: 12
            color: "#1A0F33"
            border.width: 1
            border.color: QuizLooks.white(0.08)
            clip: true
            ZvListView {
                id: results
                anchors.fill: parent
                model: step.controller.fiduciaryResults
                boundsBehavior: Flickable.StopAtBounds
                delegate: Item {
                    id: row
                    required property var modelData
                    objectName: "fiduciaryResult"
                    width: results.width
                    height: 40
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: 8
                        color: rowHover.hovered || step.answers.fiduciaryId === row.modelData.id ? Qt.rgba(0.486, 0.227, 0.929, 0.18) : "transparent"
                    }
                    Text {
                        x: 12
                        width: parent.width - 24
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.StyledText
                        font.family: "Inter"
                        font.pixelSize: 14
                        color: "white"
                        text: "<b>" + row.modelData.name.replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</b>&nbsp;&nbsp;<font color=\"#8F88A6\" size=\"2\">"
                            + ((row.modelData.city || "") + " " + (row.modelData.vatNumber || "")).replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</font>"
                    }
                    ZvHover {
                        id: rowHover
                        anchors.fill: parent
                        onTapped: { step.controller.update({ fiduciaryId: row.modelData.id, fiduciaryName: row.modelData.name }); }
                    }
                }
            }
        }
        ZvLabel {
            objectName: "fiduciaryNoResult"
            visible: step.controller.fiduciaryResults.empty && step.controller.searched && !step.controller.searching
            width: parent.width
            text: QuizStrings.fiduciaryNoResult
            textStyle: QuizLooks.qText(13, { color: QuizLooks.white(0.45) })
        }
        ZvLabel {
            objectName: "fiduciaryChosen"
            visible: step.answers.fiduciaryName !== null && step.answers.fiduciaryName !== undefined && step.answers.fiduciaryId !== null
            topPadding: 2
            width: parent.width
            text: "✓ " + (step.answers.fiduciaryName || "")
            textStyle: QuizLooks.qText(13, { color: "#34D399", weight: 600 })
        }
    }
    Column {
        visible: step.mode === FiduciaryMode.NewOne
        width: parent.width
        spacing: 6
        QuizInput {
            objectName: "fiduciaryNewName"
            width: parent.width
            hint: QuizStrings.fiduciaryNewName
            value: step.answers.newFiduciaryName
            autofocus: true
            onChanged: (text) => step.controller.update({ newFiduciaryName: text })
        }
        QuizInput {
            objectName: "fiduciaryNewEmail"
            width: parent.width
            hint: QuizStrings.fiduciaryNewEmail
            value: step.answers.newFiduciaryEmail
            keyboardType: Qt.ImhEmailCharactersOnly
            lowerCase: true
            onChanged: (text) => step.controller.update({ newFiduciaryEmail: text })
        }
        QuizInput {
            objectName: "fiduciaryNewVat"
            width: parent.width
            hint: QuizStrings.fiduciaryNewVat
            value: step.answers.newFiduciaryVat
            inputAction: "done"
            onChanged: (text) => step.controller.update({ newFiduciaryVat: text })
        }
    }
    QuizNextButton {
        objectName: "quizContinue"
        width: parent.width
        spaceAbove: 4
        label: QuizStrings.btnContinue
        enabled: step.controller.fiduciaryValid
        onClicked: step.controller.goNext()
    }
    QuizBackButton {
        width: parent.width
        onClicked: step.controller.goBack()
    }
}
