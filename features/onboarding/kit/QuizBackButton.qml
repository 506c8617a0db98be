import QtQuick
import Orvantis.Ui
import Orvantis.Auth
import Orvantis.Onboarding

// The small centred link back to the previous step: a left chevron and the label ("Retour").
Item {
    id: root

    property string label

    signal clicked()

    implicitWidth: parent ? parent.width : row.implicitWidth
    implicitHeight: 40

    Item {
        id: link
        objectName: "quizBackLink"
        anchors.centerIn: parent
        width: row.implicitWidth + 16
        height: 32
        activeFocusOnTab: true
        Accessible.role: Accessible.Link
        Accessible.name: text.text
        Keys.onReturnPressed: root.run()
        Keys.onEnterPressed: root.run()
        Keys.onSpacePressed: root.run()

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: "fa-solid fa-chevron-left"
                size: 11
                color: text.color
            }
            ZvLabel {
                id: text
                anchors.verticalCenter: parent.verticalCenter
                text: root.label.length > 0 ? root.label : QuizStrings.btnBack
                textStyle: QuizLooks.qText(13, { color: QuizLooks.white(hover.hovered || link.activeFocus ? 0.8 : 0.45), weight: 500 })
            }
        }
        ZvHover {
            id: hover
            anchors.fill: parent
            onTapped: root.run()
        }
    }

    function run() {
        if (root.enabled)
            root.clicked();
    }
}
