import QtQuick
import Orvantis.Ui
import Orvantis.Dashboard

// The red pill of a financing card's header: how many records are overdue.
Rectangle {
    property int count: 0
    objectName: "overduePill"
    width: pillText.implicitWidth + 14
    height: 18
    radius: 9
    color: "#FEE2E2"
    ZvLabel {
        id: pillText
        anchors.centerIn: parent
        text: parent.count + " " + qsTr("En retard")
        textStyle: ZvText.sans("#DC2626", 10, 700)
    }
}
